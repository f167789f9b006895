// Dirty tiles set by rectangle, handed out as one band of runs per tile row.
#include "window/model/changed_area.h"

#include <algorithm>

#include "window/model/rects.h"

namespace tarvosh::window {

ChangedArea::ChangedArea(QSize wall) { resize(wall); }

void ChangedArea::resize(QSize wall) {
  wall_ = wall;
  columns_ = (std::max(0, wall.width()) + tileSize - 1) / tileSize;
  rows_ = (std::max(0, wall.height()) + tileSize - 1) / tileSize;
  bits_.assign(static_cast<std::size_t>(words()) * rows_, 0);
  firstRow_ = 0;
  lastRow_ = -1;
}

void ChangedArea::add(const QRect& r) {
  const QRect clipped = meet(r, QRect(QPoint(0, 0), wall_));
  if (clipped.isEmpty()) return;
  const int c0 = clipped.left() / tileSize;
  const int c1 = clipped.right() / tileSize;
  const int r0 = clipped.top() / tileSize;
  const int r1 = clipped.bottom() / tileSize;
  for (int row = r0; row <= r1; ++row) {
    std::uint64_t* word = &bits_[static_cast<std::size_t>(row) * words()];
    for (int c = c0; c <= c1; ++c) word[c / 64] |= std::uint64_t{1} << (c % 64);
  }
  firstRow_ = std::min(empty() ? r0 : firstRow_, r0);
  lastRow_ = std::max(lastRow_, r1);
}

// Each tile row gives one band of maximal runs, sorted by y then x and never touching side by
// side: the form QRegion::setRects takes as it is, without a union per rectangle.
QRegion ChangedArea::take() {
  std::vector<QRect> runs;
  const QRect wall(QPoint(0, 0), wall_);
  for (int row = firstRow_; row <= lastRow_; ++row) {
    std::uint64_t* word = &bits_[static_cast<std::size_t>(row) * words()];
    int runStart = -1;
    for (int c = 0; c <= columns_; ++c) {
      const bool set = c < columns_ && ((word[c / 64] >> (c % 64)) & 1u);
      if (set && runStart < 0) runStart = c;
      if (!set && runStart >= 0) {
        runs.push_back(meet(QRect(runStart * tileSize, row * tileSize, (c - runStart) * tileSize, tileSize), wall));
        runStart = -1;
      }
    }
    std::fill(word, word + words(), 0);
  }
  firstRow_ = 0;
  lastRow_ = -1;
  QRegion region;
  region.setRects(runs.data(), static_cast<int>(runs.size()));
  return region;
}

}  // namespace tarvosh::window
