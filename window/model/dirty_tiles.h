// Which 8 x 8 tiles of the wall hold a pixel written since the last take, one bit each.
#pragma once

#include <QRect>
#include <QSize>
#include <algorithm>
#include <cstdint>
#include <vector>

namespace tarvosh::window {

// A splash writes over a hundred thousand scattered pixels a press: marking a bit costs the same
// whatever was marked before, and the tiles come out as a few rectangles only when taken.
class DirtyTiles {
 public:
  static constexpr int tileShift = 3;
  static constexpr int tileSide = 1 << tileShift;
  // Clean tiles between two marked ones of a tile row that are sent with them: a rectangle fewer
  // is worth more to the display than copying 4 tiles' width of pixels that did not change.
  static constexpr int bridgedTiles = 4;

  void resize(QSize wall);  // forgets every mark
  // (x, y) lies on the wall.
  void mark(int x, int y) {
    const int column = x >> tileShift;
    words_[rowStart(y) + static_cast<std::size_t>(column >> 6)] |= std::uint64_t{1} << (column & 63);
    marked_ = true;
  }
  // The pixels x0..x1 of row y, which lie on the wall. Inline: wide lines mark row by row.
  void markRow(int y, int x0, int x1) {
    const int first = x0 >> tileShift;
    const int last = x1 >> tileShift;
    std::uint64_t* row = words_.data() + rowStart(y);
    marked_ = true;
    if (first >> 6 == last >> 6) {  // a line's row: within one word nearly always
      row[first >> 6] |= columnBits(first & 63, last & 63);
      return;
    }
    for (int word = first >> 6; word <= last >> 6; ++word) row[word] |= columnBits(first, last, word);
  }
  // The bits of tile columns from..to (0..63) of one word.
  static std::uint64_t columnBits(int from, int to) {
    return (~std::uint64_t{0} >> (63 - to)) & (~std::uint64_t{0} << from);
  }
  // The bits of tile columns first..last that lie in word `word` of a tile row (which they meet).
  static std::uint64_t columnBits(int first, int last, int word) {
    return columnBits(std::max(first - word * 64, 0), std::min(last - word * 64, 63));
  }
  // The marks as they lie in memory: tile rows top to bottom, 64 tile columns a word.
  const std::vector<std::uint64_t>& words() const { return words_; }
  std::size_t wordsPerRow() const { return wordsPerRow_; }
  bool empty() const { return !marked_; }
  // Appends the marked tiles as rectangles clipped to the wall and forgets them. Each tile row is
  // cut into runs of marked tiles, bridging gaps of up to bridgedTiles; a run that spans the same
  // tiles as one in the tile row above lengthens its rectangle. So the rectangles hold, besides the
  // pixels marked, only the rest of their tiles and the bridged gaps; none of them overlap.
  void takeInto(std::vector<QRect>& out);

 private:
  struct Run {
    int first = 0;  // tile columns, inclusive
    int last = 0;
    std::size_t rect = 0;  // the rectangle in `out` it lengthens
  };
  std::size_t rowStart(int y) const { return static_cast<std::size_t>(y >> tileShift) * wordsPerRow_; }
  void runsOfRow(int row);

  QSize wall_;
  std::size_t wordsPerRow_ = 0;
  std::vector<std::uint64_t> words_;  // tile rows top to bottom, 64 tile columns a word
  bool marked_ = false;
  std::vector<Run> runs_, above_;  // of the row being taken and of the row above it
};

}  // namespace tarvosh::window
