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
  bool operator==(const Pattern&) const = default;
};

constexpr Pattern solidPattern{1, 1}, dashPattern{18, 24}, dotPattern{3, 6};

Pattern patternOf(PenStyle style) {
  switch (style) {
    case PenStyle::solid: return solidPattern;
    case PenStyle::dash: return dashPattern;
    case PenStyle::dot: return dotPattern;
  }
  return solidPattern;
}

// Bit k says whether pixel k of the pattern is inked, for every k a tile's piece of a line may
// reach from a phase within the period.
constexpr std::uint64_t inkBits(Pattern p) {
  std::uint64_t bits = 0;
  for (std::int64_t k = 0; k < 64; ++k)
    if (k % p.period < p.on) bits |= std::uint64_t{1} << k;
  return bits;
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

// Writes `count` pixels known to lie on the wall in pieces that end where their column of tiles
// does: so the first and the last pixel of a piece mark exactly the tiles it wrote, the minor
// coordinate moving less than a tile. The pixel's address and the error stay in registers from
// piece to piece, and each pixel's colour comes from the pattern's bits: a loop a dash or gap,
// whose lengths within a piece follow no pattern, mispredicted its end at nearly every one.
// P is the line's pattern, so that its phase wraps without a division.
template <Pattern P>
void fastStretch(const WallPixels& wall, const ThinLine& line, Walk& w, std::int64_t count, ChangedArea& changed) {
  static_assert(P.period + DirtyTiles::tileSide <= 64, "a piece's ink bits fit in one word");
  const std::ptrdiff_t majorDelta = line.xMajor ? line.majorStep : line.majorStep * wall.stride;
  const std::ptrdiff_t minorDelta = line.xMajor ? line.minorStep * wall.stride : line.minorStep;
  const std::int64_t twoM = 2 * line.M, twom = 2 * line.m;
  const std::ptrdiff_t diagonalDelta = majorDelta + minorDelta;
  const QRgb color = line.ink;  // a local, which the pixels written cannot alias
  const QPoint start = line.at(w);
  QRgb* pixel = wall.bits + start.y() * wall.stride + start.x();
  // The walk's major coordinate and phase go along; its minor steps are counted, not made, and
  // a piece's ends take their minor coordinate from the count.
  const std::int64_t b = w.b;
  std::int64_t biased = w.error - twoM, minorSteps = 0, lastMinorSteps = 0;
  while (count > 0) {
    const std::int64_t left = std::min(count, line.tileLeft(w));
    count -= left;
    const QPoint first = line.at(w.a, b + line.minorStep * minorSteps);
    std::uint64_t ink = inkBits(P) >> w.phase;
    for (std::int64_t i = 0; i < left; ++i) {  // without branches: the minor steps follow no pattern
      static_assert(qRgb(255, 255, 255) == ~QRgb{0}, "the ink where the bit is set, else white");
      *pixel = color | (static_cast<QRgb>(ink & 1) - 1);
      ink >>= 1;
      lastMinorSteps = minorSteps;
      const bool carry = bresenhamStep(biased, pixel, twom, twom - twoM, majorDelta, diagonalDelta);
      minorSteps += carry;
    }
    w.a += line.majorStep * left;
    w.phase = (w.phase + left) % P.period;
    const QPoint last = line.at(w.a - line.majorStep, b + line.minorStep * lastMinorSteps);
    changed.addPixel(first.x(), first.y());
    changed.addPixel(last.x(), last.y());
  }
  w.b = b + line.minorStep * minorSteps;
  w.error = biased + twoM;
}

void fastStretch(const WallPixels& wall, const ThinLine& line, Walk& w, std::int64_t count, ChangedArea& changed) {
  if (line.pattern == dashPattern) return fastStretch<dashPattern>(wall, line, w, count, changed);
  if (line.pattern == dotPattern) return fastStretch<dotPattern>(wall, line, w, count, changed);
  fastStretch<solidPattern>(wall, line, w, count, changed);  // the only pattern left
}

// The walk at pixel k of the line from (a0, b0). A line that starts on the wall, as nearly every
// line does, starts at pixel 0 without the divisions, one of them a 128-bit library call.
Walk walkFrom(const ThinLine& line, std::int64_t a0, std::int64_t b0, std::int64_t k) {
  Walk w;
  w.a = a0 + line.majorStep * k;
  w.b = b0;
  w.error = line.M;
  if (k == 0) return w;
  const __int128 start = __int128{2} * k * line.m + line.M;
  w.b += line.minorStep * static_cast<std::int64_t>(start / (2 * line.M));
  w.error = static_cast<std::int64_t>(start % (2 * line.M));
  w.phase = k % line.pattern.period;
  return w;
}

// A line is walked in pieces that end where its column of tiles does (see fastStretch), pixel by
// pixel where it may leave the wall.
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

  Walk w = walkFrom(line, a0, b0, k.first);
  for (std::int64_t left = k.last - k.first + 1; left > 0;) {
    if (line.staysOn(w, left)) {  // the rest of the line, as for nearly every line
      fastStretch(wall, line, w, left, changed);
      return;
    }
    const std::int64_t count = std::min(left, line.tileLeft(w));
    left -= count;
    if (line.staysOn(w, count)) {
      fastStretch(wall, line, w, count, changed);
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
