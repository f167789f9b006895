// Run-length faces: built once per picture change, drawn at every repaint that touches them.
#include "window/model/face.h"

#include <algorithm>
#include <span>

#include "window/model/pixel_rows.h"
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

// Pixels that are opaque or transparent, none in between, over the wall's: an opaque pixel's
// alpha has its top bit set, which spread over the word selects it without a branch, so the
// compiler writes several pixels a step. `from` (a face) and `to` (the wall) do not overlap.
void keepUnderTransparent(const QRgb* __restrict from, std::size_t n, QRgb* __restrict to) {
  for (std::size_t i = 0; i < n; ++i) {
    const QRgb opaque = static_cast<QRgb>(static_cast<std::int32_t>(from[i]) >> 31);
    to[i] = (from[i] & opaque) | (to[i] & ~opaque);
  }
}

}  // namespace

// Squashing a mosquito loads and builds a face each time, so the loops below read the size
// once rather than through QImage's out-of-line accessors at every pixel.
Face::Face(const QImage& image)
    : image_(image.convertToFormat(QImage::Format_ARGB32_Premultiplied)), size_(image_.size()) {
  const int width = size_.width();
  rows_.reserve(static_cast<std::size_t>(size_.height()) + 1);
  ink_.reserve(static_cast<std::size_t>(size_.height()));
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
    ink_.push_back(inkOf(std::span<const Run>(runs_).subspan(rows_.back())));
    const RowInk& ink = ink_.back();
    if (ink.right > ink.left) inkBox_ |= QRect(ink.left, y, ink.right - ink.left, 1);
  }
  rows_.push_back(static_cast<std::uint32_t>(runs_.size()));
  bits_ = reinterpret_cast<const QRgb*>(image_.constBits());
  stride_ = image_.bytesPerLine() / 4;
  if (size_.isEmpty()) return;
  onWhite_ = QImage(size_.width() + 2 * whiteMargin, size_.height(), QImage::Format_RGB32);
  onWhite_.fill(Qt::white);
  draw(WallPixels::of(onWhite_), QPoint(whiteMargin, 0), onWhite_.rect());
  onWhiteBits_ = reinterpret_cast<const QRgb*>(onWhite_.constBits());
  onWhiteStride_ = onWhite_.bytesPerLine() / 4;
}

Face::RowInk Face::inkOf(std::span<const Run> row) {
  if (row.empty()) return {};
  const bool partial = std::any_of(row.begin(), row.end(), [](const Run& r) { return !r.opaque; });
  return {row.front().x, row.back().x + row.back().length, partial};
}

// A row of opaque and transparent pixels alone (a masked icon's, a keyed bitmap's) is drawn
// as one pass that keeps the wall's pixel wherever the face's is transparent: its runs are a
// few pixels each, and a step per run costs more than the pixels.
void Face::drawRow(QRgb* wallRow, int offset, const QRgb* from, int y, int x0, int x1) const {
  const RowInk& ink = ink_[static_cast<std::size_t>(y)];
  QRgb* to = wallRow + offset;
  if (!ink.partial) {
    const int begin = std::max(x0, ink.left);
    const int end = std::min(x1, ink.right);
    if (begin < end) keepUnderTransparent(from + begin, static_cast<std::size_t>(end - begin), to + begin);
    return;
  }
  for (std::uint32_t i = rows_[y]; i < rows_[y + 1]; ++i) {
    const Run& run = runs_[i];
    const int a = std::max(x0, run.x);
    const int b = std::min(x1, run.x + run.length);
    if (a >= b) continue;
    if (run.opaque) {
      copyPixels(from + a, static_cast<std::size_t>(b - a), wallRow + offset + a);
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
  for (int wy = part.top(); wy <= part.bottom(); ++wy) {
    const int y = wy - at.y();
    drawRow(wall.row(wy), at.x(), bits_ + y * stride_, y, x0, x1);
  }
}

// A face drawn in all the area's columns it has (its box crops none of them), in an area within
// its white margins, is one copy a row: a sprite's area is its whole box or the part its picture
// inks. A face cropped by its box, or a larger area, is drawn in pieces. The rows run in three
// plain loops (white above, the face, white below): a sprite's area is a few dozen short rows.
void Face::drawOnWhite(const WallPixels& wall, QPoint at, const QRect& area, const QRect& part) const {
  const bool uncroppedAcross = part.left() == std::max(area.left(), at.x()) &&
                               part.right() == std::min(area.right(), at.x() + size_.width() - 1);
  const bool withinMargins =
      area.left() >= at.x() - whiteMargin && area.right() < at.x() + size_.width() + whiteMargin;
  if (part.isEmpty() || !uncroppedAcross || !withinMargins) {
    drawPiecesOnWhite(wall, at, area, part);
    return;
  }
  const std::size_t width = static_cast<std::size_t>(area.width());
  const std::ptrdiff_t stride = wall.stride;
  QRgb* to = wall.row(area.top()) + area.left();
  for (int y = area.top(); y < part.top(); ++y, to += stride) fillPixels(to, width, white);
  const QRgb* from = onWhiteRow(part.top() - at.y(), area.left() - at.x());
  for (int y = part.top(); y <= part.bottom(); ++y, to += stride, from += onWhiteStride_)
    copyPixels(from, width, to);
  for (int y = part.bottom() + 1; y <= area.bottom(); ++y, to += stride) fillPixels(to, width, white);
}

void Face::drawPiecesOnWhite(const WallPixels& wall, QPoint at, const QRect& area, const QRect& part) const {
  if (part.isEmpty()) {
    fillWhite(wall, area);
    return;
  }
  const int x0 = part.left() - at.x();
  for (int wy = area.top(); wy <= area.bottom(); ++wy) {
    QRgb* row = wall.row(wy);
    if (wy < part.top() || wy > part.bottom()) {
      fillPixels(row + area.left(), static_cast<std::size_t>(area.width()), white);
      continue;
    }
    fillPixels(row + area.left(), static_cast<std::size_t>(part.left() - area.left()), white);
    copyPixels(onWhiteRow(wy - at.y(), x0), static_cast<std::size_t>(part.width()), row + part.left());
    fillPixels(row + part.right() + 1, static_cast<std::size_t>(area.right() - part.right()), white);
  }
}

void fillWhite(const WallPixels& wall, const QRect& area) {
  if (area.isEmpty()) return;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    fillPixels(wall.row(y) + area.left(), static_cast<std::size_t>(area.width()), white);
  }
}

}  // namespace tarvosh::window
