// A picture folder with a player's own huge pictures in place of the built ones, for the benchmarks.
#pragma once

#include <QTemporaryDir>
#include <string>

namespace tarvosh::bench {

// The build's pyatno.bmp, with hlopushka.bmp and hlopushka2.bmp run-length bitmaps of the given
// size and killed.ico a square PNG icon; all last modified a minute ago, as files in place before
// a game are.
class HostileFolder {
 public:
  HostileFolder(int swatterWidth, int swatterHeight, int iconSide);
  std::string path() const { return dir_.path().toStdString(); }

 private:
  QTemporaryDir dir_;
};

// Made on first use and kept: the PNG alone takes a second to encode.
// 4096 x 4096 pictures, refused by the loader.
const HostileFolder& hostileFolder();
// Pictures as large as a 1920 x 1080 screen, the largest the loader takes there.
const HostileFolder& screenSizedFolder();

}  // namespace tarvosh::bench
