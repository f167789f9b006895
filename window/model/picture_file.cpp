// Picture files are opened, their claimed size checked, then decoded by Qt in the forced format.
#include "window/model/picture_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QString>

namespace tarvosh::window {

namespace {

// Room for one decoded picture of the largest size allowed, with its conversions.
constexpr int allocationLimitMegabytes = 96;

QString qtText(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string notValid(Picture::Kind kind) {
  return kind == Picture::Kind::icon ? "Icon image is not valid" : "Bitmap image is not valid";
}

bool sizeAcceptable(QSize size) {
  return size.isValid() && !size.isEmpty() && size.width() <= maxPictureSide &&
         size.height() <= maxPictureSide;
}

std::optional<QImage> decode(QFile& file, Picture::Kind kind) {
  QImageReader reader(&file, kind == Picture::Kind::icon ? "ico" : "bmp");
  reader.setAutoDetectImageFormat(false);
  reader.setAllocationLimit(allocationLimitMegabytes);
  if (!reader.canRead() || !sizeAcceptable(reader.size())) return std::nullopt;
  QImage image;
  if (!reader.read(&image) || !sizeAcceptable(image.size())) return std::nullopt;
  return image;
}

}  // namespace

Picture::Kind kindByExtension(std::string_view file) {
  const QString suffix = QFileInfo(qtText(file)).suffix();
  if (suffix.compare(QLatin1String("bmp"), Qt::CaseInsensitive) == 0) return Picture::Kind::bitmap;
  if (suffix.compare(QLatin1String("ico"), Qt::CaseInsensitive) == 0) return Picture::Kind::icon;
  return Picture::Kind::none;
}

PictureRead readPictureFile(const std::filesystem::path& folder, std::string_view file,
                            Picture::Kind kind) {
  const QString path = QDir(QString::fromStdString(folder.string())).filePath(qtText(file));
  QFile source(path);
  if (QFileInfo(path).isDir() || !source.open(QIODevice::ReadOnly))
    return {std::nullopt, "Cannot open file " + std::string(file)};
  const std::optional<QImage> image = decode(source, kind);
  if (!image) return {std::nullopt, notValid(kind)};
  return {kind == Picture::Kind::icon ? iconPicture(*image) : bitmapPicture(*image), ""};
}

}  // namespace tarvosh::window
