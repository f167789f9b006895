// The changed rectangles copied into Qt's backing store and flushed from it.
#include "window/shell/backing_store_sink.h"

#include <QBackingStore>
#include <QGuiApplication>

#include "window/shell/wall_copy.h"

namespace tarvosh::shell {

BackingStoreSink::BackingStoreSink(QWidget& form)
    : form_(form), flushEachRect_(QGuiApplication::platformName() == QLatin1String("xcb")) {}

QRegion BackingStoreSink::show(const std::vector<QRect>& rects, const QImage& wall) {
  QRegion area;
  for (const QRect& r : rects) area += r;
  if (copyIntoBackingStore(rects, area, wall)) return {};
  form_.update(area);
  return area;
}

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
  if (flushEachRect_) {
    for (const QRect& r : rects) store->flush(QRegion(r), form_.windowHandle());
  } else {
    store->flush(area, form_.windowHandle());
  }
  return true;
}

}  // namespace tarvosh::shell
