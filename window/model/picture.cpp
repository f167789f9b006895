// Turning decoded images into pictures, and pictures into what repaints draw.
#include "window/model/picture.h"

namespace tarvosh::window {

Picture bitmapPicture(const QImage& decoded) {
  return {Picture::Kind::bitmap, decoded.convertToFormat(QImage::Format_RGB32)};
}

Picture iconPicture(const QImage& decoded) {
  QImage image = decoded.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  if (image.size() != QSize(iconSize, iconSize))
    image = image.scaled(iconSize, iconSize, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  return {Picture::Kind::icon, image};
}

QImage faceOf(const Picture& picture, bool colourKeyed) {
  if (!colourKeyed || picture.kind != Picture::Kind::bitmap || picture.image.isNull())
    return picture.image;
  const QImage& source = picture.image;
  const QRgb key = source.pixel(0, source.height() - 1);
  QImage face(source.size(), QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < source.height(); ++y) {
    const QRgb* from = reinterpret_cast<const QRgb*>(source.constScanLine(y));
    QRgb* to = reinterpret_cast<QRgb*>(face.scanLine(y));
    for (int x = 0; x < source.width(); ++x) to[x] = from[x] == key ? 0u : from[x];
  }
  return face;
}

}  // namespace tarvosh::window
