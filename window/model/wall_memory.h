// Memory a host gives the model to keep its wall in, so that a display can read the pixels in place.
#pragma once

#include <QtGlobal>

namespace tarvosh::window {

// The display may still be reading what was last sent when the game draws again: the host says
// so with startReading(), and the model calls finishReading() before it writes a pixel.
class WallMemory {
 public:
  struct Block {
    uchar* bits = nullptr;
    qsizetype bytesPerLine = 0;  // a multiple of 4, at least 4 x width
  };

  WallMemory() = default;
  WallMemory(const WallMemory&) = delete;
  WallMemory& operator=(const WallMemory&) = delete;
  virtual ~WallMemory() = default;

  // Memory for a width x height wall of 32-bit pixels. The block given last stays valid until the
  // next call or the end of this object, which the model must not outlive.
  virtual Block wallMemory(int width, int height) = 0;

  void finishReading() {
    if (!beingRead_) return;
    waitForReaders();
    beingRead_ = false;
  }

 protected:
  void startReading() { beingRead_ = true; }
  // Returns once nothing reads the memory any more.
  virtual void waitForReaders() = 0;

 private:
  bool beingRead_ = false;
};

}  // namespace tarvosh::window
