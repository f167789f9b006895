// The game's icon from the built-in mosquito picture.
#include "window/shell/game_icon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <algorithm>

#include "pictures/builtin.h"

namespace tarvosh::shell {

namespace {

// Draws each size when asked instead of keeping all seven: the window system takes the icon once a
// window, and the kept pixmaps would hold 360 KB for the whole game.
class PixelArtIconEngine final : public QIconEngine {
 public:
  QIconEngine* clone() const override { return new PixelArtIconEngine; }
  QString key() const override { return QStringLiteral("tarvosh-pixel-art"); }
  QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
    const int side = std::min(size.width(), size.height());
    return {side, side};
  }
  QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
    QList<QSize> sizes;
    for (const int size : tarvosh::iconSizes) sizes.append(QSize(size, size));
    return sizes;
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
    return QPixmap::fromImage(iconImage(std::min(size.width(), size.height())));
  }
  void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override {
    const int side = std::min(rect.width(), rect.height());
    const QRect square(rect.x() + (rect.width() - side) / 2, rect.y() + (rect.height() - side) / 2, side, side);
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
    painter->drawImage(square, iconImage(qRound(side * ratio)));
  }
};

}  // namespace

// Each icon pixel takes the picture's pixel under its centre, the upper or left one where the centre
// falls on their edge, as Qt's nearest-neighbour scaling does. QImage::scaled would draw the larger
// sizes through the raster engine's thread pool, whose threads then stay for half a minute of play.
// The picture is decoded once: the window system asks for each size of every window's icon.
QImage iconImage(int size) {
  static const QImage frame = QImage(pictures::holderXpm(1)).convertToFormat(QImage::Format_ARGB32);
  if (frame.isNull() || size <= 0) return {};
  QImage icon(size, size, QImage::Format_ARGB32);
  const auto under = [size](int at, int extent) {
    return static_cast<int>(((2LL * at + 1) * extent - 1) / (2LL * size));
  };
  for (int y = 0; y < size; ++y) {
    const auto* from = reinterpret_cast<const QRgb*>(frame.constScanLine(under(y, frame.height())));
    auto* to = reinterpret_cast<QRgb*>(icon.scanLine(y));
    for (int x = 0; x < size; ++x) to[x] = from[under(x, frame.width())];
  }
  return icon;
}

QIcon gameIcon() { return QIcon(new PixelArtIconEngine); }

}  // namespace tarvosh::shell
