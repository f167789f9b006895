// Inked tiles: taken in from the change list's tiles and bitmaps, looked up and cleaned by the repaint.
#include "window/model/inked_tiles.h"

#include <algorithm>
#include <cassert>

namespace tarvosh::window {

namespace {
constexpr int shift = DirtyTiles::tileShift;
constexpr int side = DirtyTiles::tileSide;
}  // namespace

void InkedTiles::resize(QSize wall) {
  DirtyTiles layout;  // the one place the tiles' layout is worked out
  layout.resize(wall);
  wall_ = wall;
  wordsPerRow_ = layout.wordsPerRow();
  words_.assign(layout.words().size(), 0);
  inked_ = false;
}

void InkedTiles::add(const DirtyTiles& written) {
  if (written.empty()) return;
  const std::vector<std::uint64_t>& from = written.words();
  assert(from.size() == words_.size());
  for (std::size_t i = 0; i < words_.size(); ++i) words_[i] |= from[i];
  inked_ = true;
}

InkedTiles::TileSpan InkedTiles::tilesMeeting(const QRect& r) {
  return {r.top() >> shift, r.bottom() >> shift, r.left() >> shift, r.right() >> shift};
}

// A tile on the wall's right or bottom edge is cut by it: covered when its part on the wall is.
InkedTiles::TileSpan InkedTiles::tilesCovered(const QRect& r) const {
  const auto first = [](int from) { return (from + side - 1) >> shift; };
  const auto last = [](int to, int edge) { return to == edge - 1 ? to >> shift : ((to + 1) >> shift) - 1; };
  return {first(r.top()), last(r.bottom(), wall_.height()), first(r.left()), last(r.right(), wall_.width())};
}

void InkedTiles::add(const QRect& r) {
  if (r.isEmpty()) return;
  const TileSpan t = tilesMeeting(r);
  for (int y = t.firstRow; y <= t.lastRow; ++y) {
    std::uint64_t* words = row(y);
    for (int w = t.firstColumn >> 6; w <= t.lastColumn >> 6; ++w)
      words[w] |= DirtyTiles::columnBits(t.firstColumn, t.lastColumn, w);
  }
  inked_ = true;
}

bool InkedTiles::meets(const QRect& r) const {
  if (!inked_ || r.isEmpty()) return false;
  const TileSpan t = tilesMeeting(r);
  for (int y = t.firstRow; y <= t.lastRow; ++y) {
    const std::uint64_t* words = row(y);
    for (int w = t.firstColumn >> 6; w <= t.lastColumn >> 6; ++w)
      if (words[w] & DirtyTiles::columnBits(t.firstColumn, t.lastColumn, w)) return true;
  }
  return false;
}

void InkedTiles::clean(const QRect& r) {
  if (r.isEmpty()) return;
  const TileSpan t = tilesCovered(r);
  if (t.firstRow > t.lastRow || t.firstColumn > t.lastColumn) return;
  for (int y = t.firstRow; y <= t.lastRow; ++y) {
    std::uint64_t* words = row(y);
    for (int w = t.firstColumn >> 6; w <= t.lastColumn >> 6; ++w)
      words[w] &= ~DirtyTiles::columnBits(t.firstColumn, t.lastColumn, w);
  }
}

void InkedTiles::recount() {
  inked_ = inked_ && std::any_of(words_.begin(), words_.end(), [](std::uint64_t w) { return w != 0; });
}

}  // namespace tarvosh::window
