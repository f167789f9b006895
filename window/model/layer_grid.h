// Which visible components a repaint area may touch, found through a coarse grid of the wall.
#pragma once

#include <QRect>
#include <QSize>
#include <vector>

namespace tarvosh::window {

// Testing every marked area against every component costs areas x components per repaint;
// the grid keeps it to the few components near each area.
class LayerGrid {
 public:
  static constexpr int cellSize = 128;

  void reset(QSize wall);  // empties every cell, keeping their storage
  // Adds component `layer`, drawn in `drawn` (clipped to the wall); layers are added bottom to top.
  void add(int layer, const QRect& drawn);
  // The layers whose drawn rectangle meets `area`, bottom to top.
  const std::vector<int>& layersMeeting(const QRect& area);

 private:
  struct Entry {
    int layer = 0;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // inclusive corners
  };
  std::vector<Entry>& cell(int column, int row) { return cells_[row * columns_ + column]; }
  void insertOnce(int layer);  // into found_, kept sorted and without repeats
  int columns_ = 0;
  int rows_ = 0;
  std::vector<std::vector<Entry>> cells_;
  std::vector<int> found_;
};

}  // namespace tarvosh::window
