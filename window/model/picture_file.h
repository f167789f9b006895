// Reading a picture file from the picture folder: untrusted input, checked before it is decoded.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "window/model/picture.h"

namespace tarvosh::window {

// The largest picture decoded: no side longer than `side`, no more than `bytes` once decoded at
// four bytes a pixel. A file claiming more is refused before its pixels are read.
struct PictureBound {
  int side = 2048;
  std::int64_t bytes = std::int64_t{8} << 20;
  friend bool operator==(const PictureBound&, const PictureBound&) = default;
};

// 2048 on a side, or the screen's longer side when that is smaller, but never under 256, so an
// ordinary 256 x 256 icon loads on any screen; 8 MiB, a whole 1920 x 1080 screen at 4 bytes a pixel.
PictureBound pictureBoundFor(int screenWidth, int screenHeight);

struct PictureRead {
  std::optional<Picture> picture;  // empty when the read failed
  std::string message;             // why it failed, as LoadOutcome has it
};

// Who a file is on the disk; while none of these changed, neither did its contents.
struct FileIdentity {
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  std::int64_t modifiedSeconds = 0;
  long modifiedNanoseconds = 0;
  std::int64_t changedSeconds = 0;  // status change, which any write or touch also moves
  long changedNanoseconds = 0;
  friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

// A regular file opened for reading; closed with the object.
class OpenedFile {
 public:
  OpenedFile(int fd, const FileIdentity& identity) : fd_(fd), identity_(identity) {}
  OpenedFile(OpenedFile&& other) noexcept : fd_(other.fd_), identity_(other.identity_) { other.fd_ = -1; }
  OpenedFile(const OpenedFile&) = delete;
  OpenedFile& operator=(const OpenedFile&) = delete;
  OpenedFile& operator=(OpenedFile&&) = delete;
  ~OpenedFile();

  int fd() const { return fd_; }
  const FileIdentity& identity() const { return identity_; }

 private:
  int fd_ = -1;
  FileIdentity identity_;
};

// Opens without ever blocking (a named pipe with no writer would wait for one) and accepts only a
// regular file, judged on the opened file itself; nothing for a pipe, device, directory or failure.
std::optional<OpenedFile> openPictureFile(const std::filesystem::path& path);

// Bitmap for ".bmp", icon for ".ico" (any case); none for any other name.
Picture::Kind kindByExtension(std::string_view file);

// Decodes the opened file as the given kind, refusing what exceeds the bound.
PictureRead decodePictureFile(const OpenedFile& file, Picture::Kind kind, const PictureBound& bound);

}  // namespace tarvosh::window
