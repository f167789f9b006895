// The picture cache: open and check every time, decode only a file not seen unchanged before.
#include "window/model/picture_cache.h"

#include <ctime>

#include "window/model/load_outcome.h"

namespace tarvosh::window {

namespace {
// Far beyond any file system's timestamp resolution (a kernel tick on local ones, 2 s on FAT).
constexpr std::int64_t stillSeconds = 2;
}  // namespace

bool PictureCache::settled(const FileIdentity& identity) {
  std::timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  // A time ahead of the clock (a machine with a fast clock, a clock set back, FAT's time zones)
  // is as safe as an old one: a write now moves it to now.
  const std::int64_t age = now.tv_sec - identity.modifiedSeconds;
  return age > stillSeconds || age < -stillSeconds;
}

PictureRead PictureCache::read(const std::filesystem::path& folder, std::string_view file, Picture::Kind kind,
                               const PictureBound& bound) {
  const std::filesystem::path path = folder / std::filesystem::path(file);
  const auto opened = openPictureFile(path);
  if (!opened) {
    entries_.erase(path.native());
    return {std::nullopt, cannotOpen(file)};
  }
  const auto known = entries_.find(path.native());
  if (known != entries_.end() && known->second.kind == kind && known->second.bound == bound &&
      known->second.identity == opened->identity()) {
    return known->second.result;
  }
  PictureRead result = decodePictureFile(*opened, kind, bound);
  if (settled(opened->identity())) {
    entries_.insert_or_assign(path.native(), Entry{kind, bound, opened->identity(), result});
  } else if (known != entries_.end()) {
    entries_.erase(known);
  }
  return result;
}

}  // namespace tarvosh::window
