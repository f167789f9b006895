// Which visible components a repaint area may touch, found through a coarse grid of the wall.
#pragma once

#include <QRect>
#include <QSize>
#include <cstdint>
#include <span>
#include <vector>

namespace tarvosh::window {

// Testing every marked area against every component costs areas x components per repaint;
// the grid keeps it to the few components near each area. The cells' entries lie in one array,
// cell after cell, laid out at the first look-up after the adds: a round looks up about a hundred
// areas, and separate lists per cell were as many scattered allocations to walk.
class LayerGrid {
 public:
  static constexpr int cellSize = 128;

  // A component as found: its layer and the part of the wall it is drawn in.
  struct Layer {
    int layer = 0;
    QRect drawn;
  };

  void reset(QSize wall);  // empties every cell, keeping their storage
  // Adds component `layer`, drawn in `drawn` (clipped to the wall); layers are added bottom to top.
  void add(int layer, const QRect& drawn);
  // The layers whose drawn rectangle meets `area`, bottom to top.
  std::span<const Layer> layersMeeting(const QRect& area);

 private:
  struct Entry {
    int layer = 0;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // inclusive corners
  };
  struct Cells {  // the cells an entry lies in, inclusive
    int c0, r0, c1, r1;
  };
  Cells cellsOf(int x0, int y0, int x1, int y1) const;
  void layOut();  // entries_ into byCell_
  void insertOnce(const Entry& e);  // into found_, kept in layer order and without repeats
  int columns_ = 0;
  int rows_ = 0;
  std::vector<Entry> entries_;            // as added
  std::vector<std::uint32_t> cellStart_;  // byCell_[cellStart_[i] .. cellStart_[i + 1]): cell i's
  std::vector<Entry> byCell_;
  bool laidOut_ = false;
  std::vector<Layer> found_;
};

}  // namespace tarvosh::window
