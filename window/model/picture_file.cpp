// Picture files are opened without blocking, their claimed size checked, then decoded by Qt in the forced format.
#include "window/model/picture_file.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QString>
#include <QtEndian>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include "window/model/load_outcome.h"

namespace tarvosh::window {

namespace {

QString qtText(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

bool withinBound(QSize size, const PictureBound& bound) {
  if (!size.isValid() || size.isEmpty()) return false;
  if (size.width() > bound.side || size.height() > bound.side) return false;
  return std::int64_t{size.width()} * size.height() * 4 <= bound.bytes;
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

// The size the icon's first image claims: its directory entry says at most 256 on a side, while
// the PNG or bitmap inside may claim any size. Invalid when it cannot be told.
QSize claimedIconSize(QFile& file) {
  const QByteArray directory = file.peek(22);
  if (directory.size() < 22) return {};
  const qint64 at = readLittle(directory, 18, 4);
  const qint64 length = readLittle(directory, 14, 4);
  if (!file.seek(at)) return {};
  const QByteArray image = file.read(std::min<qint64>(length, 64));
  file.seek(0);
  // A PNG's first chunk is its header, with the width and height big-endian at bytes 16 and 20.
  if (image.startsWith("\x89PNG\r\n\x1a\n")) {
    if (image.size() < 24) return {};
    const auto width = static_cast<std::int32_t>(qFromBigEndian<quint32>(image.constData() + 16));
    const auto height = static_cast<std::int32_t>(qFromBigEndian<quint32>(image.constData() + 20));
    return width > 0 && height > 0 ? QSize(width, height) : QSize();
  }
  if (image.size() < 12) return {};
  // A bitmap inside an icon stacks its mask under its colours: the header's height is doubled.
  const auto width = static_cast<std::int32_t>(readLittle(image, 4, 4));
  const auto height = static_cast<std::int32_t>(readLittle(image, 8, 4));
  if (width <= 0 || height <= 0) return {};
  return {width, height / 2};
}

QSize claimedSize(QFile& file, QImageReader& reader, Picture::Kind kind) {
  return kind == Picture::Kind::icon ? claimedIconSize(file) : reader.size();
}

}  // namespace

PictureBound pictureBoundFor(int screenWidth, int screenHeight) {
  PictureBound bound;
  bound.side = std::clamp(std::max(screenWidth, screenHeight), 256, 2048);
  return bound;
}

OpenedFile::~OpenedFile() {
  if (fd_ >= 0) ::close(fd_);
}

std::optional<OpenedFile> openPictureFile(const std::filesystem::path& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return std::nullopt;
  }
  return OpenedFile(fd, {st.st_dev, st.st_ino, st.st_size, st.st_mtim.tv_sec, st.st_mtim.tv_nsec,
                        st.st_ctim.tv_sec, st.st_ctim.tv_nsec});
}

Picture::Kind kindByExtension(std::string_view file) {
  const QString suffix = QFileInfo(qtText(file)).suffix();
  if (suffix.compare(QLatin1String("bmp"), Qt::CaseInsensitive) == 0) return Picture::Kind::bitmap;
  if (suffix.compare(QLatin1String("ico"), Qt::CaseInsensitive) == 0) return Picture::Kind::icon;
  return Picture::Kind::none;
}

PictureRead decodePictureFile(const OpenedFile& opened, Picture::Kind kind, const PictureBound& bound) {
  QFile file;
  if (!file.open(opened.fd(), QIODevice::ReadOnly, QFileDevice::DontCloseHandle)) return {std::nullopt, notValid(kind)};
  if (kind == Picture::Kind::bitmap && !bitmapComplete(file)) return {std::nullopt, notValid(kind)};
  QImageReader reader(&file, kind == Picture::Kind::icon ? "ico" : "bmp");
  reader.setAutoDetectImageFormat(false);
  QImage image;
  if (!reader.canRead() || !withinBound(claimedSize(file, reader, kind), bound) || !reader.read(&image) ||
      !withinBound(image.size(), bound)) {
    return {std::nullopt, notValid(kind)};
  }
  return {kind == Picture::Kind::icon ? iconPicture(image) : bitmapPicture(image), ""};
}

}  // namespace tarvosh::window
