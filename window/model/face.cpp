// Run-length faces: built once per picture change, drawn at every repaint that touches them.
#include "window/model/face.h"

#include <algorithm>

#include "window/model/rects.h"

namespace tarvosh::window {

namespace {

// Premultiplied source over an opaque destination, per channel s + d * (255 - a) / 255.
QRgb over(QRgb s, QRgb d) {
  const std::uint32_t keep = 255 - qAlpha(s);
  auto channel = [&](int shift) {
    const std::uint32_t v = ((d >> shift) & 0xff) * keep + 128;
    return (((s >> shift) & 0xff) + ((v + (v >> 8)) >> 8)) << shift;
  };
  return 0xff000000u | channel(16) | channel(8) | channel(0);
}

constexpr QRgb white = 0xffffffffu;

}  // namespace

// Squashing a mosquito loads and builds a face each time, so the loops below read the size
// once rather than through QImage's out-of-line accessors at every pixel.
Face::Face(const QImage& image)
    : image_(image.convertToFormat(QImage::Format_ARGB32_Premultiplied)), size_(image_.size()) {
  const int width = size_.width();
  rows_.reserve(static_cast<std::size_t>(size_.height()) + 1);
  for (int y = 0; y < size_.height(); ++y) {
    rows_.push_back(static_cast<std::uint32_t>(runs_.size()));
    const QRgb* line = reinterpret_cast<const QRgb*>(image_.constScanLine(y));
    for (int x = 0; x < width;) {
      const int alpha = qAlpha(line[x]);
      int end = x + 1;
      if (alpha == 0) {
        while (end < width && qAlpha(line[end]) == 0) ++end;
      } else {
        const bool opaque = alpha == 255;
        while (end < width && qAlpha(line[end]) != 0 && (qAlpha(line[end]) == 255) == opaque) ++end;
        runs_.push_back({x, end - x, opaque});
      }
      x = end;
    }
  }
  rows_.push_back(static_cast<std::uint32_t>(runs_.size()));
  onWhite_ = QImage(size_, QImage::Format_RGB32);
  onWhite_.fill(Qt::white);
  draw(WallPixels::of(onWhite_), QPoint(0, 0), onWhite_.rect());
}

void Face::drawRow(QRgb* wallRow, int offset, const QRgb* from, int y, int x0, int x1) const {
  for (std::uint32_t i = rows_[y]; i < rows_[y + 1]; ++i) {
    const Run& run = runs_[i];
    const int a = std::max(x0, run.x);
    const int b = std::min(x1, run.x + run.length);
    if (a >= b) continue;
    if (run.opaque) {
      std::copy(from + a, from + b, wallRow + offset + a);
    } else {
      for (int x = a; x < b; ++x) wallRow[offset + x] = over(from[x], wallRow[offset + x]);
    }
  }
}

void Face::draw(const WallPixels& wall, QPoint at, const QRect& area) const {
  const QRect part = meet(QRect(at, size_), area);
  if (part.isEmpty()) return;
  const int x0 = part.left() - at.x();
  const int x1 = part.right() + 1 - at.x();
  const QRgb* faceBits = reinterpret_cast<const QRgb*>(image_.constBits());
  const int faceStride = static_cast<int>(image_.bytesPerLine() / 4);
  for (int wy = part.top(); wy <= part.bottom(); ++wy) {
    const int y = wy - at.y();
    const QRgb* from = faceBits + static_cast<std::ptrdiff_t>(y) * faceStride;
    drawRow(wall.row(wy), at.x(), from, y, x0, x1);
  }
}

void Face::drawOnWhite(const WallPixels& wall, QPoint at, const QRect& area, const QRect& part) const {
  if (part.isEmpty()) {
    fillWhite(wall, area);
    return;
  }
  const QRgb* faceBits = reinterpret_cast<const QRgb*>(onWhite_.constBits());
  const int faceStride = static_cast<int>(onWhite_.bytesPerLine() / 4);
  const int x0 = part.left() - at.x();
  for (int wy = area.top(); wy <= area.bottom(); ++wy) {
    QRgb* row = wall.row(wy);
    if (wy < part.top() || wy > part.bottom()) {
      std::fill(row + area.left(), row + area.right() + 1, white);
      continue;
    }
    std::fill(row + area.left(), row + part.left(), white);
    const QRgb* from = faceBits + static_cast<std::ptrdiff_t>(wy - at.y()) * faceStride + x0;
    std::copy(from, from + part.width(), row + part.left());
    std::fill(row + part.right() + 1, row + area.right() + 1, white);
  }
}

void fillWhite(const WallPixels& wall, const QRect& area) {
  if (area.isEmpty()) return;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    QRgb* row = wall.row(y);
    std::fill(row + area.left(), row + area.right() + 1, white);
  }
}

}  // namespace tarvosh::window
