// The changed rectangles copied into Qt's backing store in bands and flushed from it.
#include "window/shell/backing_store_sink.h"

#include <QBackingStore>

#include "window/shell/wall_copy.h"

namespace tarvosh::shell {

QRegion BackingStoreSink::show(const std::vector<QRect>& rects, const QImage& wall) {
  if (bands_.size() != wall.size()) bands_.resize(wall.size());
  for (const QRect& r : rects) bands_.add(r);
  const QRegion area = bands_.take();
  if (copyIntoBackingStore(rects, area, wall)) return {};
  // The bands may reach under a button, where the widget never paints: the rectangles alone.
  QRegion exact;
  for (const QRect& r : rects) exact += r;
  form_.update(exact);
  return exact;
}

// Only the rectangles themselves are copied: the rest of the bands already holds what the screen
// should show, the buttons included.
bool BackingStoreSink::copyIntoBackingStore(const std::vector<QRect>& rects, const QRegion& area,
                                            const QImage& wall) {
  QBackingStore* store = form_.isVisible() ? form_.backingStore() : nullptr;
  if (!store || !form_.windowHandle() || form_.devicePixelRatio() != 1.0) return false;
  if (store->size() != form_.size()) return false;  // Qt sizes it when it first paints the widget
  store->beginPaint(area);
  QImage* image = plainImage(store->paintDevice());
  if (image)
    for (const QRect& r : rects) copyWallRect(*image, QPoint(0, 0), r, wall);
  store->endPaint();
  if (!image) return false;  // beginPaint may have cleared the area: the widget paints it afresh
  store->flush(area, form_.windowHandle());
  return true;
}

}  // namespace tarvosh::shell
