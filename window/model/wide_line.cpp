// Wide lines row by row: the capsule's floating-point span where a cap or a pixel boundary is
// near, and its straight edges stepped in fixed point everywhere else, to the same pixels.
#include "window/model/wide_line.h"

#include <QPointF>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <utility>

#include "window/model/pixel_rows.h"

namespace tarvosh::window {

namespace {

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

// The part of each row within r of the segment's interior (the band between the caps): between
// the perpendiculars through the end points (along) and within r of the line (across).
class Band {
 public:
  Band(QPointF p0, QPointF p1, double r)
      : p0_(p0), ux_(p1.x() - p0.x()), uy_(p1.y() - p0.y()), lengthSquared_(ux_ * ux_ + uy_ * uy_),
        reach_(r * std::sqrt(lengthSquared_)) {}

  struct Edges {
    Span along, across;  // relative to p0's x
  };
  Edges edges(double y) const {
    const double dy = y - p0_.y();
    return {solve(ux_, -dy * uy_, lengthSquared_ - dy * uy_), solve(uy_, dy * ux_ - reach_, dy * ux_ + reach_)};
  }
  Span row(double y) const {
    if (lengthSquared_ == 0) return {};
    const Edges e = edges(y);
    const Span band = intersect(e.along, e.across);
    return {band.lo + p0_.x(), band.hi + p0_.x()};
  }

 private:
  QPointF p0_;
  double ux_, uy_;
  double lengthSquared_;
  double reach_;
};

// Pixel p is inked when the point p + c lies within r = width / 2 of the segment: c is 0 for odd
// widths and one half for even ones, so that a width-w pen covers w rows of a level line.
struct Capsule {
  QPointF p0, p1;
  double r = 0;
  double c = 0;
  Band band;
  int lastColumn = 0;

  Capsule(QPoint from, QPoint to, int width, int wallWidth)
      : p0(from), p1(to), r(width / 2.0), c(width % 2 == 0 ? 0.5 : 0.0), band(p0, p1, r), lastColumn(wallWidth - 1) {}

  // The pixels of row y on the wall, as the floating-point formula has them.
  std::optional<std::pair<int, int>> row(int y) const {
    const double sy = y + c;
    const Span s = hull(hull(discRow(p0.x(), p0.y(), r, sy), discRow(p1.x(), p1.y(), r, sy)), band.row(sy));
    if (s.empty()) return std::nullopt;
    const double left = std::max(0.0, std::ceil(s.lo - c));
    const double right = std::min<double>(lastColumn, std::floor(s.hi - c));
    if (left > right) return std::nullopt;
    return std::pair{static_cast<int>(left), static_cast<int>(right)};
  }
  // Where the edge at v (relative to p0's x) falls for the pixels, rounded as row() rounds it.
  double pixelEdge(double v) const { return (v + p0.x()) - c; }
};

// An across edge's pixel coordinate (X - c) in 32.32 fixed point, and what a row adds to it.
struct Edge {
  std::int64_t at = 0;
  std::int64_t step = 0;
};

constexpr int fractionBits = 32;
constexpr std::int64_t one = std::int64_t{1} << fractionBits;
// Between the rows of the caps a row's span is the band's, and of the band's four edges only the
// two across ones count there: a point within r of the line at a height more than r from both end
// points projects strictly inside the segment, so the along edges (the perpendiculars through the
// end points) lie strictly beyond them and round to no nearer pixel. The across edges,
// (dy ux -+ reach) / uy, move by the same amount every row and hold the rounded reach. With end
// points within 2^15, widths within 2^10 and edges within 2^28, the floating-point edge lies within
// 2^-20 of its exact value (one rounding of the numerator, then three more), the fixed-point
// start within 2^-20 + 2^-33 of that, and each of at most 2^15 rows adds at most 2^-33: the two
// stay within 2^-17 of each other. So an across edge farther than 2^-16 from a pixel boundary
// falls on the same pixel either way, and a row with one nearer than that is left to the formula.
constexpr std::int64_t margin = one >> 16;
constexpr double largestEnd = 1 << 15;
constexpr int widestPen = 1 << 10;
constexpr double farthestEdge = 1 << 28;
constexpr int mostRows = 1 << 15;

bool closeToBoundary(const Edge& e) { return ((e.at + margin) & (one - 1)) < 2 * margin; }
std::int64_t ceilOf(const Edge& e) { return (e.at + one - 1) >> fractionBits; }
std::int64_t floorOf(const Edge& e) { return e.at >> fractionBits; }

// floor(a / b), for b > 0.
std::int64_t floorQuotient(std::int64_t a, std::int64_t b) { return a / b - (a % b < 0 ? 1 : 0); }

// num / den to the nearest integer; den is not 0.
std::int64_t roundedQuotient(std::int64_t num, std::int64_t den) {
  if (den < 0) {
    num = -num;
    den = -den;
  }
  return floorQuotient(2 * num + den, 2 * den);
}

struct BandEdges {
  Edge acrossLo, acrossHi;

  void advance() {
    acrossLo.at += acrossLo.step;
    acrossHi.at += acrossHi.step;
  }
  bool nearBoundary() const { return closeToBoundary(acrossLo) || closeToBoundary(acrossHi); }
  std::int64_t left() const { return ceilOf(acrossLo); }
  std::int64_t right() const { return floorOf(acrossHi); }
};

// The rows strictly between the caps: there both discs are empty and only the band counts.
struct RowRange {
  int first = 0;
  int last = -1;
};

RowRange betweenTheCaps(const Capsule& k, int firstRow, int lastRow) {
  const double top = std::min(k.p0.y(), k.p1.y());
  const double bottom = std::max(k.p0.y(), k.p1.y());
  // y + c > top + r and y + c < bottom - r; all of these are whole or halves, so exact.
  const int first = static_cast<int>(std::floor(top + k.r - k.c)) + 1;
  const int last = static_cast<int>(std::ceil(bottom - k.r - k.c)) - 1;
  return {std::max(first, firstRow), std::min(last, lastRow)};
}

// The band's edges at row y, stepping down the rows; nothing when they might not stay within the
// bounds the margin was worked out for between `y` and `lastY`.
std::optional<BandEdges> edgesFrom(const Capsule& k, int y, int lastY) {
  const double ux = k.p1.x() - k.p0.x();
  const double uy = k.p1.y() - k.p0.y();
  if (ux == 0 || uy == 0 || lastY - y >= mostRows || k.r > widestPen / 2) return std::nullopt;
  for (double v : {k.p0.x(), k.p0.y(), k.p1.x(), k.p1.y()})
    if (std::abs(v) > largestEnd) return std::nullopt;
  const Band::Edges first = k.band.edges(y + k.c);
  const Band::Edges last = k.band.edges(lastY + k.c);
  for (const Span& s : {first.across, last.across})
    for (double v : {s.lo, s.hi})
      if (std::abs(v) > farthestEdge) return std::nullopt;
  const auto fixed = [&](double v) { return std::llround(std::ldexp(k.pixelEdge(v), fractionBits)); };
  const std::int64_t acrossStep = roundedQuotient(static_cast<std::int64_t>(ux) * one, static_cast<std::int64_t>(uy));
  return BandEdges{{fixed(first.across.lo), acrossStep}, {fixed(first.across.hi), acrossStep}};
}

void writeRow(const WallPixels& wall, int y, int x0, int x1, QRgb ink, ChangedArea& changed) {
  fillPixels(wall.row(y) + x0, static_cast<std::size_t>(x1 - x0 + 1), ink);
  changed.addRowSpan(y, x0, x1);
}

void writeFormulaRows(const WallPixels& wall, const Capsule& k, int first, int last, QRgb ink, ChangedArea& changed) {
  for (int y = first; y <= last; ++y)
    if (const auto span = k.row(y)) writeRow(wall, y, span->first, span->second, ink, changed);
}

}  // namespace

void wideLine(const WallPixels& wall, QPoint from, QPoint to, QRgb ink, int width, ChangedArea& changed) {
  const Capsule k(from, to, width, wall.width);
  const double top = std::min(k.p0.y(), k.p1.y()) - k.r - k.c;
  const double bottom = std::max(k.p0.y(), k.p1.y()) + k.r - k.c;
  const int firstRow = static_cast<int>(std::max(0.0, std::ceil(top)));
  const int lastRow = static_cast<int>(std::min<double>(wall.height - 1, std::floor(bottom)));
  const RowRange middle = betweenTheCaps(k, firstRow, lastRow);
  std::optional<BandEdges> edges;
  if (middle.first <= middle.last) edges = edgesFrom(k, middle.first, middle.last);
  if (!edges) {
    writeFormulaRows(wall, k, firstRow, lastRow, ink, changed);
    return;
  }
  writeFormulaRows(wall, k, firstRow, middle.first - 1, ink, changed);
  for (int y = middle.first; y <= middle.last; ++y, edges->advance()) {
    if (edges->nearBoundary()) {
      writeFormulaRows(wall, k, y, y, ink, changed);
      continue;
    }
    const std::int64_t left = std::max<std::int64_t>(0, edges->left());
    const std::int64_t right = std::min<std::int64_t>(k.lastColumn, edges->right());
    if (left <= right) writeRow(wall, y, static_cast<int>(left), static_cast<int>(right), ink, changed);
  }
  writeFormulaRows(wall, k, middle.last + 1, lastRow, ink, changed);
}

}  // namespace tarvosh::window
