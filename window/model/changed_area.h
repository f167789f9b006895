// The wall areas changed since the host last flushed, kept as a grid of dirty tiles.
#pragma once

#include <QRect>
#include <QRegion>
#include <QSize>
#include <cstdint>
#include <vector>

namespace tarvosh::window {

// Marks are recorded on square tiles: recording costs the same for one pixel or a screenful,
// and the region handed out stays a few hundred rectangles however many marks a tick draws.
// Smaller tiles flush fewer pixels that did not change but hand out more rectangles.
// The region covers every recorded rectangle and at most the tiles they touch.
class ChangedArea {
 public:
  static constexpr int tileSize = 16;

  explicit ChangedArea(QSize wall = {});
  void resize(QSize wall);  // forgets everything recorded
  void add(const QRect& r);
  // The same as add() of the pixels x0..x1 of row y, which lie on the wall; inline, since
  // splashes record their pixels one by one and wide lines row by row.
  void addRowSpan(int y, int x0, int x1) { markRow(y / tileSize, x0 / tileSize, x1 / tileSize); }
  void addPixel(int x, int y) { addRowSpan(y, x, x); }
  bool empty() const { return firstRow_ > lastRow_; }
  QRegion take();

 private:
  int words() const { return (columns_ + 63) / 64; }
  std::uint64_t* rowBits(int row) { return &bits_[static_cast<std::size_t>(row) * words()]; }
  void markRow(int row, int firstColumn, int lastColumn) {
    std::uint64_t* word = rowBits(row);
    if (firstColumn / 64 == lastColumn / 64) {
      word[firstColumn / 64] |= columnMask(firstColumn % 64, lastColumn % 64);
    } else {
      markColumns(word, firstColumn, lastColumn);
    }
    if (empty()) firstRow_ = lastRow_ = row;
    if (row < firstRow_) firstRow_ = row;
    if (row > lastRow_) lastRow_ = row;
  }
  // Bits first..last of one word.
  static std::uint64_t columnMask(int first, int last) {
    return (~std::uint64_t{0} << first) & (~std::uint64_t{0} >> (63 - last));
  }
  static void markColumns(std::uint64_t* word, int firstColumn, int lastColumn);
  void takeRuns(int row);

  QSize wall_;
  int columns_ = 0;
  int rows_ = 0;
  std::vector<std::uint64_t> bits_;  // words() words per tile row
  int firstRow_ = 0;                 // rows that may hold set bits
  int lastRow_ = -1;
  std::vector<QRect> runs_;  // kept to spare an allocation at every take
};

}  // namespace tarvosh::window
