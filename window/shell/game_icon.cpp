// The game's icon from the built-in mosquito picture.
#include "window/shell/game_icon.h"

#include <QPixmap>

#include "pictures/builtin.h"

namespace tarvosh::shell {

// Each icon pixel takes the picture's pixel under its centre, the upper or left one where the centre
// falls on their edge, as Qt's nearest-neighbour scaling does. QImage::scaled would draw the larger
// sizes through the raster engine's thread pool, whose threads then stay for half a minute of play.
QImage iconImage(int size) {
  const QImage frame = QImage(pictures::holderXpm(1)).convertToFormat(QImage::Format_ARGB32);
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

QIcon gameIcon() {
  QIcon icon;
  for (const int size : tarvosh::iconSizes) icon.addPixmap(QPixmap::fromImage(iconImage(size)));
  return icon;
}

}  // namespace tarvosh::shell
