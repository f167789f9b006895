// Builds the hostile picture files byte by byte, as their formats lay them out (little-endian fields).
#include "tests/support/hostile_pictures.h"

#include <QBuffer>
#include <QImage>

namespace tarvosh::testing {

QByteArray littleEndian(std::initializer_list<std::pair<int, std::uint32_t>> fields) {
  QByteArray bytes;
  for (const auto& [size, value] : fields)
    for (int i = 0; i < size; ++i) bytes.append(static_cast<char>((value >> (8 * i)) & 0xff));
  return bytes;
}

QByteArray rleBitmap(int width, int height) {
  const auto w = static_cast<std::uint32_t>(width);
  const auto h = static_cast<std::uint32_t>(height);
  constexpr std::uint32_t pixelsAt = 14 + 40 + 256 * 4;
  QByteArray bytes = littleEndian({{2, 0x4d42}, {4, pixelsAt + 2}, {4, 0}, {4, pixelsAt},          // file header
                                   {4, 40}, {4, w}, {4, h}, {2, 1}, {2, 8}, {4, 1}, {4, 2},         // BI_RLE8
                                   {4, 2835}, {4, 2835}, {4, 256}, {4, 0}});
  for (std::uint32_t i = 0; i < 256; ++i) bytes.append(littleEndian({{4, i * 0x010101u}}));
  bytes.append(littleEndian({{1, 0}, {1, 1}}));  // end of bitmap: every pixel left at colour 0
  return bytes;
}

QByteArray giantPngIcon(int side) {
  QImage image(side, side, QImage::Format_ARGB32);
  image.fill(qRgba(200, 0, 0, 255));
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  // One directory entry; 0 x 0 there means "256 or more".
  QByteArray bytes = littleEndian({{2, 0}, {2, 1}, {2, 1}, {1, 0}, {1, 0}, {1, 0}, {1, 0}, {2, 1}, {2, 32},
                                   {4, static_cast<std::uint32_t>(png.size())}, {4, 22}});
  return bytes + png;
}

}  // namespace tarvosh::testing
