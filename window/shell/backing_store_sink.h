// The portable path to the screen: the changed rectangles are painted into Qt's backing store.
#pragma once

#include "window/shell/wall_sink.h"

namespace tarvosh::shell {

// The rows go straight into the backing store's image, and the rectangles are flushed from there:
// on X11 one at a time, since Qt clips each image request of a flush to the whole flushed region,
// which costs the server the square of the rectangles' count; elsewhere (a Wayland surface's
// damage, say) all at once. The widget's own painting is left alone, so a button never repaints
// because the wall changed under it. Where the backing store is not a plain image at one device
// pixel per wall pixel, the widget is asked to paint the rectangles instead.
class BackingStoreSink final : public WallSink {
 public:
  explicit BackingStoreSink(QWidget& form);
  QRegion show(const std::vector<QRect>& rects, const QImage& wall) override;
  std::string_view name() const override { return "backing-store"; }

 private:
  bool copyIntoBackingStore(const std::vector<QRect>& rects, const QRegion& area, const QImage& wall);

  QWidget& form_;
  bool flushEachRect_ = false;
};

}  // namespace tarvosh::shell
