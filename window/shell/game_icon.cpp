// The game's icon from the built-in mosquito picture.
#include "window/shell/game_icon.h"

#include <QPixmap>

#include "pictures/builtin.h"

namespace tarvosh::shell {

QImage iconImage(int size) {
  const QImage frame = QImage(pictures::holderXpm(1)).convertToFormat(QImage::Format_ARGB32);
  return frame.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

QIcon gameIcon() {
  QIcon icon;
  for (const int size : tarvosh::iconSizes) icon.addPixmap(QPixmap::fromImage(iconImage(size)));
  return icon;
}

}  // namespace tarvosh::shell
