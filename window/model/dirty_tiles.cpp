// Marked tiles turned into rectangles: runs along each tile row, lengthened down the rows.
#include "window/model/dirty_tiles.h"

#include <bit>

namespace tarvosh::window {

// Both counts round up, so a tile cut by the right or bottom edge still has its bit, and every
// tile row starts on a fresh word: a width of 1000 gives 125 columns in 2 words.
void DirtyTiles::resize(QSize wall) {
  wall_ = wall;
  const int columns = (std::max(0, wall.width()) + tileSide - 1) >> tileShift;
  const int rows = (std::max(0, wall.height()) + tileSide - 1) >> tileShift;
  wordsPerRow_ = static_cast<std::size_t>(columns + 63) / 64;
  words_.assign(wordsPerRow_ * static_cast<std::size_t>(rows), 0);
  marked_ = false;
}

// The runs of tile row `row` into runs_, its marks cleared on the way.
void DirtyTiles::runsOfRow(int row) {
  runs_.clear();
  std::uint64_t* words = words_.data() + static_cast<std::size_t>(row) * wordsPerRow_;
  int first = -1;
  int last = 0;
  for (std::size_t word = 0; word < wordsPerRow_; ++word) {
    std::uint64_t bits = words[word];
    words[word] = 0;
    while (bits != 0) {
      const int column = static_cast<int>(word) * 64 + std::countr_zero(bits);
      bits &= bits - 1;
      // The run stays open across words. After column 3, column 8 leaves 4 clean tiles and joins;
      // column 9 would start a new run.
      if (first >= 0 && column - last - 1 <= bridgedTiles) {
        last = column;
        continue;
      }
      if (first >= 0) runs_.push_back({first, last});
      first = last = column;
    }
  }
  if (first >= 0) runs_.push_back({first, last});
}

void DirtyTiles::takeInto(std::vector<QRect>& out) {
  if (!marked_) return;
  marked_ = false;
  const int rows = (wall_.height() + tileSide - 1) >> tileShift;
  const int right = wall_.width() - 1;
  above_.clear();
  for (int row = 0; row < rows; ++row) {
    runsOfRow(row);
    const int top = row << tileShift;
    const int bottom = std::min(top + tileSide - 1, wall_.height() - 1);
    std::size_t a = 0;  // both lists run left to right
    for (Run& run : runs_) {
      while (a < above_.size() && above_[a].first < run.first) ++a;
      // Only an identical span may lengthen the rectangle; a wider or narrower one would take in
      // unmarked tiles or overlap.
      if (a < above_.size() && above_[a].first == run.first && above_[a].last == run.last) {
        run.rect = above_[a].rect;
        out[run.rect].setBottom(bottom);
        continue;
      }
      // An index stays valid when `out` reallocates, and counts rectangles already there.
      run.rect = out.size();
      out.emplace_back(QPoint(run.first << tileShift, top),
                       QPoint(std::min((run.last << tileShift) + tileSide - 1, right), bottom));
    }
    // A row without runs leaves above_ empty, so nothing is lengthened across it.
    std::swap(runs_, above_);
  }
}

}  // namespace tarvosh::window
