// Dirty tiles set by rectangle, handed out as one band of runs per tile row.
#include "window/model/changed_area.h"

#include <algorithm>
#include <bit>

#include "window/model/rects.h"

namespace tarvosh::window {

namespace {

// The first column at or after `from` whose bit is `set`, or `end` when there is none before it.
int nextColumn(const std::uint64_t* word, int from, int end, bool set) {
  for (int w = from / 64; w * 64 < end; ++w) {
    std::uint64_t bits = set ? word[w] : ~word[w];
    if (w == from / 64) bits &= ~std::uint64_t{0} << (from % 64);
    if (bits != 0) return std::min(end, w * 64 + std::countr_zero(bits));
  }
  return end;
}

}  // namespace

ChangedArea::ChangedArea(QSize wall) { resize(wall); }

void ChangedArea::resize(QSize wall) {
  wall_ = wall;
  columns_ = (std::max(0, wall.width()) + tileSize - 1) / tileSize;
  rows_ = (std::max(0, wall.height()) + tileSize - 1) / tileSize;
  bits_.assign(static_cast<std::size_t>(words()) * rows_, 0);
  firstRow_ = 0;
  lastRow_ = -1;
}

void ChangedArea::markColumns(std::uint64_t* word, int firstColumn, int lastColumn) {
  const int firstWord = firstColumn / 64;
  const int lastWord = lastColumn / 64;
  word[firstWord] |= columnMask(firstColumn % 64, 63);
  for (int w = firstWord + 1; w < lastWord; ++w) word[w] = ~std::uint64_t{0};
  word[lastWord] |= columnMask(0, lastColumn % 64);
}

void ChangedArea::add(const QRect& r) {
  const QRect clipped = meet(r, QRect(QPoint(0, 0), wall_));
  if (clipped.isEmpty()) return;
  const int c0 = clipped.left() / tileSize;
  const int c1 = clipped.right() / tileSize;
  for (int row = clipped.top() / tileSize; row <= clipped.bottom() / tileSize; ++row) markRow(row, c0, c1);
}

// One tile row's maximal runs, left to right, cleared as they are taken.
void ChangedArea::takeRuns(int row) {
  std::uint64_t* word = rowBits(row);
  const QRect wall(QPoint(0, 0), wall_);
  for (int start = nextColumn(word, 0, columns_, true); start < columns_;) {
    const int end = nextColumn(word, start, columns_, false);
    runs_.push_back(meet(QRect(start * tileSize, row * tileSize, (end - start) * tileSize, tileSize), wall));
    start = nextColumn(word, end, columns_, true);
  }
  std::fill(word, word + words(), 0);
}

// Each tile row gives one band of maximal runs, sorted by y then x and never touching side by
// side: the form QRegion::setRects takes as it is, without a union per rectangle.
QRegion ChangedArea::take() {
  runs_.clear();
  for (int row = firstRow_; row <= lastRow_; ++row) takeRuns(row);
  firstRow_ = 0;
  lastRow_ = -1;
  QRegion region;
  region.setRects(runs_.data(), static_cast<int>(runs_.size()));
  return region;
}

}  // namespace tarvosh::window
