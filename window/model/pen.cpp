// Exact 1-pixel Bresenham lines with the styled patterns, and round-capped wide lines.
#include "window/model/pen.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace tarvosh::window {

namespace {

// Inked pixels of a styled thin line: pixel k (0 at the start point) is inked when k % period < on.
struct Pattern {
  std::int64_t on = 1;
  std::int64_t period = 1;
};

Pattern patternOf(PenStyle style) {
  switch (style) {
    case PenStyle::solid: return {1, 1};
    case PenStyle::dash: return {18, 24};
    case PenStyle::dot: return {3, 6};
  }
  return {1, 1};
}

// The k range of a line's pixels whose major coordinate a0 + step * k lies on [0, extent).
struct KRange {
  std::int64_t first = 0;
  std::int64_t last = -1;
};

KRange majorClip(std::int64_t a0, int step, std::int64_t count, std::int64_t extent) {
  KRange r;
  if (step > 0) {
    r.first = std::max<std::int64_t>(0, -a0);
    r.last = std::min(count - 1, extent - 1 - a0);
  } else {
    r.first = std::max<std::int64_t>(0, a0 - (extent - 1));
    r.last = std::min(count - 1, a0);
  }
  return r;
}

// Pixel k of a line with major run M and minor run m sits floor((2km + M) / 2M) minor steps
// from the start: the pixel nearest the true line, a tie going toward the end point.

// A thin line's walk along its pixels: position, Bresenham error and pattern phase.
struct Walk {
  std::int64_t a = 0;  // major coordinate
  std::int64_t b = 0;  // minor coordinate
  std::int64_t error = 0;
  std::int64_t phase = 0;
};

struct ThinLine {
  bool xMajor = true;
  std::int64_t M = 0, m = 0;
  int majorStep = 1, minorStep = 1;
  std::int64_t minorExtent = 0;
  QRgb ink = 0;
  Pattern pattern;

  QPoint at(std::int64_t a, std::int64_t b) const {
    return xMajor ? QPoint(static_cast<int>(a), static_cast<int>(b)) : QPoint(static_cast<int>(b), static_cast<int>(a));
  }
  QPoint at(const Walk& w) const { return at(w.a, w.b); }
  void step(Walk& w) const {
    if (++w.phase == pattern.period) w.phase = 0;
    w.a += majorStep;
    w.error += 2 * m;
    if (w.error >= 2 * M) {
      w.error -= 2 * M;
      w.b += minorStep;
    }
  }
  QRgb colorAt(const Walk& w) const { return w.phase < pattern.on ? ink : qRgb(255, 255, 255); }
  // Pixels of one colour from the walk's on: to the end of its dash or gap.
  std::int64_t runLeft(const Walk& w) const { return (w.phase < pattern.on ? pattern.on : pattern.period) - w.phase; }
  // True when the next `count` pixels stay on the wall: the minor coordinate moves at most one a step.
  bool staysOn(const Walk& w, std::int64_t count) const {
    const std::int64_t end = w.b + minorStep * (count - 1);
    return std::min(w.b, end) >= 0 && std::max(w.b, end) < minorExtent;
  }
  // Steps from the walk to the end of its column of tiles along the major axis, itself included.
  std::int64_t tileLeft(const Walk& w) const {
    const std::int64_t inTile = w.a & (DirtyTiles::tileSide - 1);
    return majorStep > 0 ? DirtyTiles::tileSide - inTile : inTile + 1;
  }
};

// Writes `count` pixels known to lie on the wall, a dash or gap at a time; returns the last one.
QPoint fastPiece(const WallPixels& wall, const ThinLine& line, Walk& w, std::int64_t count) {
  const std::ptrdiff_t majorDelta = line.xMajor ? line.majorStep : line.majorStep * wall.stride;
  const std::ptrdiff_t minorDelta = line.xMajor ? line.minorStep * wall.stride : line.minorStep;
  const std::int64_t twoM = 2 * line.M, twom = 2 * line.m;
  const QPoint first = line.at(w);
  QRgb* pixel = wall.bits + first.y() * wall.stride + first.x();
  std::int64_t a = w.a, b = w.b, error = w.error, lastB = b;
  while (count > 0) {
    const std::int64_t run = std::min(count, line.runLeft(w));
    const QRgb color = line.colorAt(w);
    for (std::int64_t i = 0; i < run; ++i) {
      *pixel = color;
      lastB = b;
      pixel += majorDelta;
      error += twom;
      if (error >= twoM) {
        error -= twoM;
        b += line.minorStep;
        pixel += minorDelta;
      }
    }
    a += line.majorStep * run;
    w.phase += run;
    if (w.phase == line.pattern.period) w.phase = 0;
    count -= run;
  }
  w.a = a;
  w.b = b;
  w.error = error;
  return line.at(a - line.majorStep, lastB);
}

// A line is walked in pieces that end where its column of tiles does, so the first and the last
// pixel of a piece mark exactly the tiles it wrote: the minor coordinate moves less than a tile.
void thinLine(const WallPixels& wall, QPoint from, QPoint to, QRgb ink, Pattern pattern, ChangedArea& changed) {
  const std::int64_t dx = std::int64_t{to.x()} - from.x();
  const std::int64_t dy = std::int64_t{to.y()} - from.y();
  ThinLine line;
  line.xMajor = std::llabs(dx) >= std::llabs(dy);
  line.M = std::llabs(line.xMajor ? dx : dy);
  line.m = std::llabs(line.xMajor ? dy : dx);
  if (line.M == 0) return;
  line.majorStep = (line.xMajor ? dx : dy) > 0 ? 1 : -1;
  line.minorStep = (line.xMajor ? dy : dx) > 0 ? 1 : -1;
  line.minorExtent = line.xMajor ? wall.height : wall.width;
  line.ink = ink;
  line.pattern = pattern;
  const std::int64_t a0 = line.xMajor ? from.x() : from.y();
  const std::int64_t b0 = line.xMajor ? from.y() : from.x();
  const KRange k = majorClip(a0, line.majorStep, line.M, line.xMajor ? wall.width : wall.height);
  if (k.first > k.last) return;

  const __int128 start = __int128{2} * k.first * line.m + line.M;
  Walk w;
  w.a = a0 + line.majorStep * k.first;
  w.b = b0 + line.minorStep * static_cast<std::int64_t>(start / (2 * line.M));
  w.error = static_cast<std::int64_t>(start % (2 * line.M));
  w.phase = k.first % pattern.period;
  for (std::int64_t left = k.last - k.first + 1; left > 0;) {
    const std::int64_t count = std::min(left, line.tileLeft(w));
    left -= count;
    if (line.staysOn(w, count)) {
      const QPoint first = line.at(w);
      const QPoint last = fastPiece(wall, line, w, count);
      changed.addPixel(first.x(), first.y());
      changed.addPixel(last.x(), last.y());
      continue;
    }
    for (std::int64_t i = 0; i < count; ++i) {
      if (w.b >= 0 && w.b < line.minorExtent) {
        const QPoint p = line.at(w);
        wall.row(p.y())[p.x()] = line.colorAt(w);
        changed.addPixel(p.x(), p.y());
      }
      line.step(w);
    }
  }
}

struct Span {
  double lo = 0;
  double hi = -1;
  bool empty() const { return lo > hi; }
};

Span hull(Span a, Span b) {
  if (a.empty()) return b;
  if (b.empty()) return a;
  return {std::min(a.lo, b.lo), std::max(a.hi, b.hi)};
}

Span intersect(Span a, Span b) { return {std::max(a.lo, b.lo), std::min(a.hi, b.hi)}; }

// The X values with coef * X in [lo, hi]; everything or nothing when coef is 0.
inline Span solve(double coef, double lo, double hi) {
  if (coef == 0) return lo <= 0 && 0 <= hi ? Span{-1e300, 1e300} : Span{};
  if (coef > 0) return {lo / coef, hi / coef};
  return {hi / coef, lo / coef};
}

Span discRow(double cx, double cy, double r, double y) {
  const double d = y - cy;
  if (std::abs(d) > r) return {};
  const double h = std::sqrt(r * r - d * d);
  return {cx - h, cx + h};
}

// The part of each row within r of the segment's interior (the band between the caps). What
// does not depend on the row is worked out once per line.
class Band {
 public:
  Band(QPointF p0, QPointF p1, double r)
      : p0_(p0), ux_(p1.x() - p0.x()), uy_(p1.y() - p0.y()), lengthSquared_(ux_ * ux_ + uy_ * uy_),
        reach_(r * std::sqrt(lengthSquared_)) {}

  Span row(double y) const {
    if (lengthSquared_ == 0) return {};
    const double dy = y - p0_.y();
    const Span along = solve(ux_, -dy * uy_, lengthSquared_ - dy * uy_);
    const Span across = solve(uy_, dy * ux_ - reach_, dy * ux_ + reach_);
    const Span band = intersect(along, across);
    return {band.lo + p0_.x(), band.hi + p0_.x()};
  }

 private:
  QPointF p0_;
  double ux_, uy_;
  double lengthSquared_;
  double reach_;
};

// Pixel p is inked when the point p + c lies within width / 2 of the segment: c is 0 for odd
// widths and one half for even ones, so that a width-w pen covers w rows of a level line.
void wideLine(const WallPixels& wall, QPoint from, QPoint to, QRgb ink, int width, ChangedArea& changed) {
  const double r = width / 2.0;
  const double c = width % 2 == 0 ? 0.5 : 0.0;
  const QPointF p0 = from;
  const QPointF p1 = to;
  const Band band(p0, p1, r);
  const double top = std::min(p0.y(), p1.y()) - r - c;
  const double bottom = std::max(p0.y(), p1.y()) + r - c;
  const int firstRow = static_cast<int>(std::max(0.0, std::ceil(top)));
  const int lastRow = static_cast<int>(std::min<double>(wall.height - 1, std::floor(bottom)));
  for (int y = firstRow; y <= lastRow; ++y) {
    const double sy = y + c;
    const Span s = hull(hull(discRow(p0.x(), p0.y(), r, sy), discRow(p1.x(), p1.y(), r, sy)), band.row(sy));
    if (s.empty()) continue;
    const double left = std::max(0.0, std::ceil(s.lo - c));
    const double right = std::min<double>(wall.width - 1, std::floor(s.hi - c));
    if (left > right) continue;
    const int x0 = static_cast<int>(left);
    const int x1 = static_cast<int>(right);
    std::fill(wall.row(y) + x0, wall.row(y) + x1 + 1, ink);
    changed.addRowSpan(y, x0, x1);
  }
}

}  // namespace

void drawLine(const WallPixels& wall, Pen& pen, QPoint to, ChangedArea& changed) {
  const QPoint from = pen.position;
  pen.position = to;
  const QRgb ink = wallColor(pen.color);
  if (pen.width <= 1)
    thinLine(wall, from, to, ink, patternOf(pen.style), changed);
  else
    wideLine(wall, from, to, ink, pen.width, changed);
}

}  // namespace tarvosh::window
