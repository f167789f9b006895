// A component is listed in every cell its drawn rectangle touches; lookups merge a few cells.
#include "window/model/layer_grid.h"

#include <algorithm>

namespace tarvosh::window {

void LayerGrid::reset(QSize wall) {
  const int columns = (std::max(1, wall.width()) + cellSize - 1) / cellSize;
  const int rows = (std::max(1, wall.height()) + cellSize - 1) / cellSize;
  if (columns != columns_ || rows != rows_) {
    columns_ = columns;
    rows_ = rows;
    cells_.assign(static_cast<std::size_t>(columns) * rows, {});
  }
  for (auto& c : cells_) c.clear();
}

void LayerGrid::add(int layer, const QRect& drawn) {
  if (drawn.isEmpty()) return;
  const Entry entry{layer, drawn.left(), drawn.top(), drawn.right(), drawn.bottom()};
  const int c1 = std::min(columns_ - 1, entry.x1 / cellSize);
  const int r1 = std::min(rows_ - 1, entry.y1 / cellSize);
  for (int r = std::max(0, entry.y0 / cellSize); r <= r1; ++r)
    for (int c = std::max(0, entry.x0 / cellSize); c <= c1; ++c) cell(c, r).push_back(entry);
}

// An area meets a handful of layers, mostly found already in order within one cell: an
// insertion beats sorting and removing the duplicates that neighbouring cells give.
void LayerGrid::insertOnce(int layer) {
  auto at = found_.end();
  while (at != found_.begin() && *(at - 1) > layer) --at;
  if (at != found_.begin() && *(at - 1) == layer) return;
  found_.insert(at, layer);
}

const std::vector<int>& LayerGrid::layersMeeting(const QRect& area) {
  found_.clear();
  const int x0 = area.left(), y0 = area.top(), x1 = area.right(), y1 = area.bottom();
  const int c1 = std::min(columns_ - 1, x1 / cellSize);
  const int r1 = std::min(rows_ - 1, y1 / cellSize);
  for (int r = std::max(0, y0 / cellSize); r <= r1; ++r)
    for (int c = std::max(0, x0 / cellSize); c <= c1; ++c)
      for (const Entry& e : cell(c, r))
        if (e.x0 <= x1 && x0 <= e.x1 && e.y0 <= y1 && y0 <= e.y1) insertOnce(e.layer);
  return found_;
}

}  // namespace tarvosh::window
