// The changed rectangles copied into Qt's backing store in bands and flushed from it.
#include "window/shell/backing_store_sink.h"

#include <QBackingStore>
#include <QGuiApplication>
#include <QWindow>

#include "window/shell/wall_copy.h"

namespace tarvosh::shell {

QRegion BackingStoreSink::areaOf(const std::vector<QRect>& rects, QSize wall) {
  if (inBands_ < 0 && form_.windowHandle())
    inBands_ = QGuiApplication::platformName() == QLatin1String("xcb") && !form_.windowHandle()->format().hasAlpha();
  QRegion area;
  if (inBands_ == 1) {
    if (bands_.size() != wall) bands_.resize(wall);
    for (const QRect& r : rects) bands_.add(r);
    area = bands_.take();
  } else {
    for (const QRect& r : rects) area += r;
  }
  return area;
}

QRegion BackingStoreSink::show(const std::vector<QRect>& rects, const QImage& wall) {
  const QRegion area = areaOf(rects, wall.size());
  if (copyIntoBackingStore(rects, area, wall)) return {};
  // Bands may reach under a button, where the widget never paints: the rectangles alone.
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
