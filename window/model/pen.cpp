// Exact 1-pixel Bresenham lines with the styled patterns; wide lines are in wide_line.cpp.
#include "window/model/pen.h"

#include "window/model/wide_line.h"

#include <algorithm>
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

// One Bresenham step on an error kept less 2M: the sum says by its sign whether the minor
// coordinate moves, and the sum less 2M is made beside it from the error, so that the chain from
// one pixel to the next is an add and a conditional move. Compilers make a branch of the
// selection, which mispredicts: the minor steps follow no pattern.
inline bool bresenhamStep(std::int64_t& biased, QRgb*& pixel, std::int64_t twom, std::int64_t twomLessTwoM,
                          std::ptrdiff_t straight, std::ptrdiff_t diagonal) {
  const std::int64_t moved = biased + twomLessTwoM;
#if defined(__x86_64__) && defined(__GNUC__)
  std::ptrdiff_t delta = straight;
  bool carry;
  asm("add %[twom], %[biased]\n\t"
      "cmovns %[moved], %[biased]\n\t"
      "cmovns %[diagonal], %[delta]"
      : [biased] "+&r"(biased), [delta] "+r"(delta), "=@ccns"(carry)
      : [twom] "r"(twom), [moved] "r"(moved), [diagonal] "r"(diagonal));
  pixel += delta;
  return carry;
#else
  const std::int64_t stay = biased + twom;
  const bool carry = stay >= 0;
  biased = carry ? moved : stay;
  pixel += carry ? diagonal : straight;
  return carry;
#endif
}

// Writes `count` pixels known to lie on the wall, a dash or gap at a time; returns the last one.
QPoint fastPiece(const WallPixels& wall, const ThinLine& line, Walk& w, std::int64_t count) {
  const std::ptrdiff_t majorDelta = line.xMajor ? line.majorStep : line.majorStep * wall.stride;
  const std::ptrdiff_t minorDelta = line.xMajor ? line.minorStep * wall.stride : line.minorStep;
  const std::int64_t twoM = 2 * line.M, twom = 2 * line.m;
  const std::ptrdiff_t diagonalDelta = majorDelta + minorDelta;
  const QPoint first = line.at(w);
  QRgb* pixel = wall.bits + first.y() * wall.stride + first.x();
  // The minor steps are counted, not made: the last pixel's minor coordinate comes from the count.
  std::int64_t a = w.a, biased = w.error - twoM, minorSteps = 0, lastMinorSteps = 0;
  while (count > 0) {
    const std::int64_t run = std::min(count, line.runLeft(w));
    const QRgb color = line.colorAt(w);
    for (std::int64_t i = 0; i < run; ++i) {  // without branches: the minor steps follow no pattern
      *pixel = color;
      lastMinorSteps = minorSteps;
      const bool carry = bresenhamStep(biased, pixel, twom, twom - twoM, majorDelta, diagonalDelta);
      minorSteps += carry;
    }
    a += line.majorStep * run;
    w.phase += run;
    if (w.phase == line.pattern.period) w.phase = 0;
    count -= run;
  }
  const std::int64_t lastB = w.b + line.minorStep * lastMinorSteps;
  w.a = a;
  w.b += line.minorStep * minorSteps;
  w.error = biased + twoM;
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
