// The pictures the window carries within itself, as XPM arrays ready for QImage.
#pragma once

namespace tarvosh::pictures {

// k = 1..8: the holders i1..i8, 32 x 32 in 16 colours, "None" transparent.
// Any other k gives nullptr.
const char* const* holderXpm(int k);

// hlop: the fly swatter, 45 x 180, on white.
const char* const* swatterXpm();

// pyatno: the red splat, 82 x 89, on white.
const char* const* splatXpm();

}  // namespace tarvosh::pictures
