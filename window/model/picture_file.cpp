// Picture files are opened, their claimed size checked, then decoded by Qt in the forced format.
#include "window/model/picture_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QString>
#include <cstdint>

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

std::uint32_t readLittle(const QByteArray& bytes, int at, int size) {
  std::uint32_t v = 0;
  for (int i = size - 1; i >= 0; --i) v = (v << 8) | static_cast<std::uint8_t>(bytes[at + i]);
  return v;
}

// Qt decodes a bitmap whose pixel rows are cut off, leaving the missing rows blank; a file
// shorter than its header's pixel array is refused instead.
bool bitmapComplete(QFile& file) {
  const QByteArray header = file.peek(54);
  if (header.size() < 26) return false;
  const std::uint64_t pixelsAt = readLittle(header, 10, 4);
  const std::uint32_t infoSize = readLittle(header, 14, 4);
  std::uint64_t need = pixelsAt;
  if (infoSize == 12) {  // the old core header: 16-bit sizes, never compressed
    const std::uint64_t stride = (readLittle(header, 18, 2) * std::uint64_t{readLittle(header, 24, 2)} + 31) / 32 * 4;
    need += stride * readLittle(header, 20, 2);
  } else if (header.size() >= 38) {
    const std::uint64_t width = readLittle(header, 18, 4);
    const std::int32_t height = static_cast<std::int32_t>(readLittle(header, 22, 4));
    const std::uint64_t rows = height < 0 ? -std::int64_t{height} : height;
    const std::uint32_t bits = readLittle(header, 28, 2);
    const std::uint32_t compression = readLittle(header, 30, 4);
    const bool plain = compression == 0 || compression == 3 || compression == 6;
    need += plain ? (width * bits + 31) / 32 * 4 * rows : readLittle(header, 34, 4);
  }
  return static_cast<std::uint64_t>(file.size()) >= need;
}

std::optional<QImage> decode(QFile& file, Picture::Kind kind) {
  if (kind == Picture::Kind::bitmap && !bitmapComplete(file)) return std::nullopt;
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
