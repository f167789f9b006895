// A component sets its bit in every cell its drawn rectangle touches; lookups OR a few cells.
#include "window/model/layer_grid.h"

#include <bit>

namespace tarvosh::window {

void LayerGrid::reset(QSize wall, std::size_t layers) {
  columns_ = (std::max(1, wall.width()) + cellSize - 1) / cellSize;
  rows_ = (std::max(1, wall.height()) + cellSize - 1) / cellSize;
  wordsPerCell_ = (layers + 63) / 64;
  bits_.assign(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_) * wordsPerCell_, 0);
  drawn_.resize(layers);
  candidates_.resize(layers);
}

void LayerGrid::add(int layer, const QRect& drawn) {
  if (drawn.isEmpty()) return;
  const auto index = static_cast<std::size_t>(layer);
  drawn_[index] = drawn;
  const std::size_t word = index / 64;
  const std::uint64_t bit = std::uint64_t{1} << (index % 64);
  const CellSpan s = cellsOf(drawn);
  for (int r = s.firstRow; r <= s.lastRow; ++r)
    for (int c = s.firstColumn; c <= s.lastColumn; ++c) cell(c, r)[word] |= bit;
}

// The cells' candidates are kept or dropped without a branch: about half of them meet the area,
// which no predictor guesses.
std::span<const int> LayerGrid::layersMeeting(const QRect& area) {
  if (area.isEmpty()) return {};
  const CellSpan s = cellsOf(area);
  std::size_t kept = 0;
  // An area smaller than a cell meets at most two cells each way: their four words are ORed
  // alike, a cell twice where it meets only one, so the cells cost no branch either.
  const bool small = s.lastColumn - s.firstColumn <= 1 && s.lastRow - s.firstRow <= 1;
  for (std::size_t w = 0; w < wordsPerCell_; ++w) {
    std::uint64_t near = 0;  // the layers of this word in any of the cells
    if (small) {
      near = cell(s.firstColumn, s.firstRow)[w] | cell(s.lastColumn, s.firstRow)[w] |
             cell(s.firstColumn, s.lastRow)[w] | cell(s.lastColumn, s.lastRow)[w];
    } else {
      for (int r = s.firstRow; r <= s.lastRow; ++r)
        for (int c = s.firstColumn; c <= s.lastColumn; ++c) near |= cell(c, r)[w];
    }
    for (; near != 0; near &= near - 1) {
      const int layer = static_cast<int>(w * 64) + std::countr_zero(near);
      const QRect& d = drawn_[static_cast<std::size_t>(layer)];
      candidates_[kept] = layer;
      kept += static_cast<std::size_t>((d.left() <= area.right()) & (area.left() <= d.right()) &
                                       (d.top() <= area.bottom()) & (area.top() <= d.bottom()));
    }
  }
  return std::span<const int>(candidates_.data(), kept);
}

}  // namespace tarvosh::window
