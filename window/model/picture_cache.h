// Decoded picture files kept while the file on the disk stays the same, so a load on the hot path only opens it.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "window/model/picture_file.h"

namespace tarvosh::window {

// Every read opens the file and checks it as the first read did, so a file deleted, emptied,
// replaced or turned into a pipe fails or changes at once; only the decoding is saved, and the
// failure of a file that does not decode is kept as well. One entry per file name.
class PictureCache {
 public:
  // Reads `file`, a name relative to `folder` exactly as the game passes it, as the given kind.
  PictureRead read(const std::filesystem::path& folder, std::string_view file, Picture::Kind kind,
                   const PictureBound& bound);

 private:
  struct Entry {
    Picture::Kind kind = Picture::Kind::none;
    PictureBound bound;
    FileIdentity identity;
    PictureRead result;
  };
  // A write within the file system's timestamp resolution of the read would leave every time as
  // it was; one modified long enough before or after the read cannot be, since any later write
  // moves its modification time to the clock's. Until then it is decoded afresh.
  static bool settled(const FileIdentity& identity);

  std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace tarvosh::window
