// Where the wall's changed rectangles go to reach the screen: one interface, a path per display.
#pragma once

#include <QImage>
#include <QRect>
#include <QRegion>
#include <QWidget>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "window/model/wall_memory.h"

namespace tarvosh::shell {

class WallSink {
 public:
  WallSink() = default;
  WallSink(const WallSink&) = delete;
  WallSink& operator=(const WallSink&) = delete;
  virtual ~WallSink() = default;

  // The memory the wall is to live in, or nullptr for the model's own.
  virtual window::WallMemory* memory() { return nullptr; }
  // Puts these rectangles of the wall on the screen; none lies over a button. Returns the area it
  // asked the widget to paint for that, which is no request of the system's.
  virtual QRegion show(const std::vector<QRect>& rects, const QImage& wall) = 0;
  // Qt has just painted part of the window from its backing store, which Qt sends on its own.
  virtual void paintedByQt() {}
  // Where the sink draws into a window of its own, which Qt never paints, the areas the system asks
  // to have redrawn there go to `exposed` instead of the form's paint event.
  virtual void onExposed(std::function<void(const QRegion&)> exposed) { (void)exposed; }
  virtual std::string_view name() const = 0;
};

// The X11 shared-memory path where it can run on `form`'s screen (built in, the platform xcb,
// MIT-SHM usable, one device pixel per wall pixel, and TARVOSH_NO_XSHM unset), else the portable
// path. `form` must have its final window flags, since the X11 path draws to its native window.
std::unique_ptr<WallSink> makeWallSink(QWidget& form, QSize wall);
using WallSinkMaker = std::function<std::unique_ptr<WallSink>(QWidget& form, QSize wall)>;

}  // namespace tarvosh::shell
