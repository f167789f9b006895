// Reading a picture file from the picture folder: untrusted input, checked before it is decoded.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "window/model/picture.h"

namespace tarvosh::window {

// No picture the game needs is larger than this on a side; a file claiming more is refused unread.
inline constexpr int maxPictureSide = 4096;

struct PictureRead {
  std::optional<Picture> picture;  // empty when the read failed
  std::string message;             // why it failed, without a final full stop
};

// Bitmap for ".bmp", icon for ".ico" (any case); none for any other name.
Picture::Kind kindByExtension(std::string_view file);

// Reads `file`, a name relative to `folder` exactly as the game passes it, as the given kind,
// afresh from the disk.
PictureRead readPictureFile(const std::filesystem::path& folder, std::string_view file,
                            Picture::Kind kind);

}  // namespace tarvosh::window
