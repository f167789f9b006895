// Turning decoded images into pictures, and pictures into what repaints draw.
#include "window/model/picture.h"

namespace tarvosh::window {

namespace {
// Each call makes a new, empty face holder; copies of the returned picture share it, so a face
// made through one copy serves them all.
Picture withFaces(Picture::Kind kind, const QImage& image) {
  return {kind, image, std::make_shared<PictureFaces>()};
}

// Needs a non-null RGB32 source, since rows are read as 32-bit words; faceOf sends only bitmaps
// here.
std::shared_ptr<const Face> keyedFaceOf(const QImage& source, QSize shown) {
  const QRgb key = source.pixel(0, source.height() - 1);  // of the whole picture, shown or not
  // Takes the smaller of each side: a 300 x 40 picture shown at 64 x 64 gives a 64 x 40 face.
  const QSize size = shown.isEmpty() ? source.size() : source.size().boundedTo(shown);
  QImage face(size, QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < size.height(); ++y) {
    const QRgb* from = reinterpret_cast<const QRgb*>(source.constScanLine(y));
    QRgb* to = reinterpret_cast<QRgb*>(face.scanLine(y));
    // RGB32 pixels have alpha 255, so copied unchanged they are already valid premultiplied
    // values; 0 is fully transparent.
    for (int x = 0; x < size.width(); ++x) to[x] = from[x] == key ? 0u : from[x];
  }
  return std::make_shared<const Face>(face);
}
}  // namespace

Picture bitmapPicture(const QImage& decoded) {
  return withFaces(Picture::Kind::bitmap, decoded.convertToFormat(QImage::Format_RGB32));
}

Picture iconPicture(const QImage& decoded) {
  QImage image = decoded.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  if (image.size() != QSize(iconSize, iconSize))
    image = image.scaled(iconSize, iconSize, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  return withFaces(Picture::Kind::icon, image);
}

std::shared_ptr<const Face> faceOf(const Picture& picture, bool colourKeyed, QSize shown) {
  if (!picture.faces) return {};
  PictureFaces& faces = *picture.faces;
  if (!colourKeyed || picture.kind != Picture::Kind::bitmap || picture.image.isNull()) {
    if (!faces.plain) faces.plain = std::make_shared<const Face>(picture.image);
    return faces.plain;
  }
  // Only one keyed size is kept, so components alternating between two sizes rebuild the face at
  // every call.
  if (!faces.keyed || faces.keyedShown != shown) {
    faces.keyed = keyedFaceOf(picture.image, shown);
    faces.keyedShown = shown;
  }
  return faces.keyed;
}

}  // namespace tarvosh::window
