// Compiles the built-in XPM sources into the program.
#include "pictures/builtin.h"

#include <array>

namespace {
#include "pictures/mosquito-right-wings-up.xpm"
#include "pictures/mosquito-right-wings-back.xpm"
#include "pictures/mosquito-left-wings-up.xpm"
#include "pictures/mosquito-left-wings-back.xpm"
#include "pictures/mosquito-climbing-legs-down.xpm"
#include "pictures/mosquito-climbing-legs-reaching.xpm"
#include "pictures/mosquito-diving-legs-trailing.xpm"
#include "pictures/mosquito-diving-legs-spread.xpm"
#include "pictures/swatter.xpm"
#include "pictures/splat.xpm"

// The order matters: holderXpm finds a picture by its position alone, so holder i1 must stay at
// index 0 and i8 at index 7.
constexpr std::array<const char* const*, 8> holders{
    holder_i1_xpm, holder_i2_xpm, holder_i3_xpm, holder_i4_xpm,
    holder_i5_xpm, holder_i6_xpm, holder_i7_xpm, holder_i8_xpm,
};
}  // namespace

namespace tarvosh::pictures {

const char* const* holderXpm(int k) {
    // Checked while k is still signed: k = 0 would otherwise become index -1, which wraps to a
    // huge size_t.
    if (k < 1 || k > static_cast<int>(holders.size())) return nullptr;
    return holders[static_cast<std::size_t>(k - 1)];
}

// The array is static data of the program, so callers never free it.
const char* const* swatterXpm() { return swatter_xpm; }

const char* const* splatXpm() { return splat_xpm; }

}  // namespace tarvosh::pictures
