// A component is listed in every cell its drawn rectangle touches; lookups merge a few cells.
#include "window/model/layer_grid.h"

#include <algorithm>

namespace tarvosh::window {

void LayerGrid::reset(QSize wall) {
  columns_ = (std::max(1, wall.width()) + cellSize - 1) / cellSize;
  rows_ = (std::max(1, wall.height()) + cellSize - 1) / cellSize;
  entries_.clear();
  laidOut_ = false;
}

LayerGrid::Cells LayerGrid::cellsOf(int x0, int y0, int x1, int y1) const {
  return {std::max(0, x0 / cellSize), std::max(0, y0 / cellSize), std::min(columns_ - 1, x1 / cellSize),
          std::min(rows_ - 1, y1 / cellSize)};
}

void LayerGrid::add(int layer, const QRect& drawn) {
  if (drawn.isEmpty()) return;
  entries_.push_back({layer, drawn.left(), drawn.top(), drawn.right(), drawn.bottom()});
  laidOut_ = false;
}

// Counted per cell, then each cell's place taken from the counts before it; entries keep the
// order they were added in, bottom to top, within every cell.
void LayerGrid::layOut() {
  const std::size_t cellCount = static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_);
  cellStart_.assign(cellCount + 1, 0);
  for (const Entry& e : entries_) {
    const Cells c = cellsOf(e.x0, e.y0, e.x1, e.y1);
    for (int r = c.r0; r <= c.r1; ++r)
      for (int col = c.c0; col <= c.c1; ++col) ++cellStart_[static_cast<std::size_t>(r * columns_ + col) + 1];
  }
  for (std::size_t i = 0; i < cellCount; ++i) cellStart_[i + 1] += cellStart_[i];
  byCell_.resize(cellStart_[cellCount]);
  std::vector<std::uint32_t>& next = cellStart_;  // each cell's start moves to its end, then back
  for (const Entry& e : entries_) {
    const Cells c = cellsOf(e.x0, e.y0, e.x1, e.y1);
    for (int r = c.r0; r <= c.r1; ++r)
      for (int col = c.c0; col <= c.c1; ++col) byCell_[next[static_cast<std::size_t>(r * columns_ + col)]++] = e;
  }
  for (std::size_t i = cellCount; i > 0; --i) cellStart_[i] = cellStart_[i - 1];
  cellStart_[0] = 0;
  laidOut_ = true;
}

// An area meets a handful of layers, mostly found already in order within one cell: an
// insertion beats sorting and removing the duplicates that neighbouring cells give.
void LayerGrid::insertOnce(const Entry& e) {
  auto at = found_.end();
  while (at != found_.begin() && (at - 1)->layer > e.layer) --at;
  if (at != found_.begin() && (at - 1)->layer == e.layer) return;
  found_.insert(at, Layer{e.layer, QRect(QPoint(e.x0, e.y0), QPoint(e.x1, e.y1))});
}

std::span<const LayerGrid::Layer> LayerGrid::layersMeeting(const QRect& area) {
  if (!laidOut_) layOut();
  found_.clear();
  const int x0 = area.left(), y0 = area.top(), x1 = area.right(), y1 = area.bottom();
  const Cells c = cellsOf(x0, y0, x1, y1);
  for (int r = c.r0; r <= c.r1; ++r) {
    for (int col = c.c0; col <= c.c1; ++col) {
      const std::size_t cell = static_cast<std::size_t>(r * columns_ + col);
      for (std::uint32_t i = cellStart_[cell]; i < cellStart_[cell + 1]; ++i) {
        const Entry& e = byCell_[i];
        if (e.x0 <= x1 && x0 <= e.x1 && e.y0 <= y1 && y0 <= e.y1) insertOnce(e);
      }
    }
  }
  return found_;
}

}  // namespace tarvosh::window
