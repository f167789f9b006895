// Rows copied straight into the backing store's image; QPainter only where the target is another kind.
#include "window/shell/wall_copy.h"

#include <QPaintEngine>
#include <QPainter>
#include <algorithm>
#include <cstring>

namespace tarvosh::shell {

namespace {

// The image under the painter with the offset of the widget in it, when rows can go there as they are.
QImage* plainTarget(QPainter& painter, QPoint& offset) {
  QPaintEngine* engine = painter.paintEngine();
  QImage* image = plainImage(engine ? engine->paintDevice() : nullptr);
  if (!image) return nullptr;
  const QTransform t = painter.deviceTransform();
  if (t.type() > QTransform::TxTranslate || t.dx() != int(t.dx()) || t.dy() != int(t.dy())) return nullptr;
  offset = QPoint(int(t.dx()), int(t.dy()));
  return image;
}

}  // namespace

QImage* plainImage(QPaintDevice* device) {
  if (!device || device->devType() != QInternal::Image) return nullptr;
  auto* image = static_cast<QImage*>(device);
  const QImage::Format f = image->format();
  if (f != QImage::Format_RGB32 && f != QImage::Format_ARGB32 && f != QImage::Format_ARGB32_Premultiplied)
    return nullptr;  // the wall's opaque 0xffRRGGBB pixels mean the same in these three
  return image->devicePixelRatio() == 1.0 ? image : nullptr;
}

void copyWallRect(QImage& target, QPoint offset, const QRect& r, const QImage& wall) {
  const QRect to = r.translated(offset) & target.rect();
  if (to.isEmpty()) return;
  const QRect from = to.translated(-offset);
  const QRect onWall = from & wall.rect();
  const std::size_t bytes = static_cast<std::size_t>(onWall.width()) * 4;
  // scanLine() would look for a shared copy to detach on every row.
  uchar* const targetBits = target.bits();
  const qsizetype targetLine = target.bytesPerLine();
  const uchar* const wallBits = wall.constBits();
  const qsizetype wallLine = wall.bytesPerLine();
  for (int y = from.top(); y <= from.bottom(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(targetBits + (y + offset.y()) * targetLine);
    if (onWall.isEmpty() || y < onWall.top() || y > onWall.bottom()) {
      std::fill(row + to.left(), row + to.right() + 1, 0xffffffffu);
      continue;
    }
    std::fill(row + to.left(), row + onWall.left() + offset.x(), 0xffffffffu);
    std::memcpy(row + onWall.left() + offset.x(), wallBits + y * wallLine + onWall.left() * 4, bytes);
    std::fill(row + onWall.right() + 1 + offset.x(), row + to.right() + 1, 0xffffffffu);
  }
}

void paintWall(QWidget& widget, const QRegion& region, const QImage& wall) {
  QPainter painter(&widget);
  QPoint offset;
  if (QImage* target = plainTarget(painter, offset)) {
    for (const QRect& r : region) copyWallRect(*target, offset, r, wall);
    return;
  }
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);  // crisp when scaled up
  for (const QRect& r : region) {
    const QRect onWall = r.intersected(wall.rect());
    if (onWall != r) painter.fillRect(r, Qt::white);
    if (!onWall.isEmpty()) painter.drawImage(onWall, wall, onWall);
  }
}

}  // namespace tarvosh::shell
