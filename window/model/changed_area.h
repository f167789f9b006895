// The wall areas changed since the host last flushed, kept as a short list of rectangles.
#pragma once

#include <QRect>
#include <QSize>
#include <cstddef>
#include <vector>

#include "window/model/dirty_tiles.h"

namespace tarvosh::window {

// Each rectangle handed out becomes one request to the display, and a request costs about as much
// as copying a small square of pixels. Whole rectangles (sprite boxes, repaints, bitmaps) join one
// of the last few when the box around both wastes fewer pixels than that square; otherwise they
// stay apart. Pixels and row spans (splashes, lines) mark the 8 x 8 tiles they lie in, which come
// out as the rectangles DirtyTiles makes of them: what is shown beyond the pixels written is the
// rest of their tiles and gaps of at most DirtyTiles::bridgedTiles tiles along a tile row.
// Rectangles may overlap.
class ChangedArea {
 public:
  static constexpr long mergeSlack = 32 * 32;  // pixels a separate request is worth
  static constexpr std::size_t lookBack = 4;   // how many recent rectangles a new one may join

  explicit ChangedArea(QSize wall = {});
  void resize(QSize wall);  // forgets everything recorded
  void add(const QRect& r);
  // The pixels x0..x1 of row y, which lie on the wall; inline, since wide lines record row by row.
  void addRowSpan(int y, int x0, int x1) { tiles_.markRow(y, x0, x1); }
  // (x, y) lies on the wall; inline, since splashes record their pixels one by one.
  void addPixel(int x, int y) { tiles_.mark(x, y); }
  bool empty() const { return rects_.empty() && tiles_.empty() && tileRects_.empty(); }
  // The tiles marked since the last take or closeTiles().
  const DirtyTiles& tiles() const { return tiles_; }
  // Turns the marked tiles into their rectangles now, to be handed out at the next take after
  // the rectangles as take() would, and starts marking afresh: so what was marked before can be
  // told from what is marked after.
  void closeTiles() { tiles_.takeInto(tileRects_); }
  // Every rectangle recorded since the last take, then the marked tiles, all clipped to the wall.
  std::vector<QRect> take();

 private:
  void addOnWall(const QRect& r);

  QRect wall_;
  std::vector<QRect> rects_;
  DirtyTiles tiles_;
  std::vector<QRect> tileRects_;  // of the tiles closed since the last take
};

}  // namespace tarvosh::window
