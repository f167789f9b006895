// Which visible components a repaint area may touch, found through a coarse grid of the wall.
#pragma once

#include <QRect>
#include <QSize>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace tarvosh::window {

// Testing every marked area against every component costs areas x components per repaint;
// the grid keeps it to the few components near each area. Each cell holds one bit per layer,
// so a lookup ORs a few cells' words and finds its layers already in order, bottom to top.
class LayerGrid {
 public:
  static constexpr int cellShift = 7;
  static constexpr int cellSize = 1 << cellShift;

  // Empties every cell, for components 0..layers-1, keeping the storage when the sizes stay.
  void reset(QSize wall, std::size_t layers);
  // Adds component `layer`, drawn in `drawn` (clipped to the wall).
  void add(int layer, const QRect& drawn);
  // The layers whose drawn rectangle meets `area`, bottom to top; valid until the next lookup or reset.
  std::span<const int> layersMeeting(const QRect& area);
  // What `layer`, one a lookup found, draws on the wall.
  const QRect& drawn(int layer) const { return drawn_[static_cast<std::size_t>(layer)]; }

 private:
  // The cells a rectangle on the wall (not empty) touches, inclusive.
  struct CellSpan {
    int firstColumn, lastColumn, firstRow, lastRow;
  };
  CellSpan cellsOf(const QRect& r) const {
    return {std::max(0, r.left() >> cellShift), std::min(columns_ - 1, r.right() >> cellShift),
            std::max(0, r.top() >> cellShift), std::min(rows_ - 1, r.bottom() >> cellShift)};
  }
  std::uint64_t* cell(int column, int row) {
    return bits_.data() + (static_cast<std::size_t>(row) * columns_ + column) * wordsPerCell_;
  }
  int columns_ = 0;
  int rows_ = 0;
  std::size_t wordsPerCell_ = 0;
  std::vector<std::uint64_t> bits_;  // cell by cell, row-major; layer k is bit k % 64 of word k / 64
  std::vector<QRect> drawn_;         // by layer; read only for layers added since the reset
  std::vector<int> candidates_;      // room for every layer, so a lookup writes each one blindly
};

}  // namespace tarvosh::window
