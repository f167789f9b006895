// The portable path to the screen: the changed rectangles are painted into Qt's backing store.
#pragma once

#include "window/shell/banded_area.h"
#include "window/shell/wall_sink.h"

namespace tarvosh::shell {

// The rectangles' rows are copied straight into the backing store's image and flushed from there
// in one go. The widget's own painting is left alone, so a button never repaints because the wall
// changed under it. Where the backing store is not a plain image at one device pixel per wall
// pixel, the widget is asked to paint the area instead.
//
// On X11 the flush is the bands around the rectangles (see BandedArea). Elsewhere it is exactly
// the rectangles: a store with an alpha channel (a Wayland surface's) clears what is to be
// painted, and a band may reach under a button.
class BackingStoreSink final : public WallSink {
 public:
  explicit BackingStoreSink(QWidget& form) : form_(form) {}
  QRegion show(const std::vector<QRect>& rects, const QImage& wall) override;
  std::string_view name() const override { return "backing-store"; }

 private:
  QRegion areaOf(const std::vector<QRect>& rects, QSize wall);
  bool copyIntoBackingStore(const std::vector<QRect>& rects, const QRegion& area, const QImage& wall);

  QWidget& form_;
  BandedArea bands_;
  int inBands_ = -1;  // whether the flush goes in bands; -1 until the window is there to ask
};

}  // namespace tarvosh::shell
