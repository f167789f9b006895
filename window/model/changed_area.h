// The wall areas changed since the host last flushed, kept as a short list of rectangles.
#pragma once

#include <QRect>
#include <QSize>
#include <cstddef>
#include <vector>

namespace tarvosh::window {

// Each rectangle handed out becomes one request to the display, and a request costs about as much
// as copying a small square of pixels. So a new rectangle joins one of the last few when the box
// around both wastes fewer pixels than that square; otherwise it stays apart. Rectangles may overlap.
class ChangedArea {
 public:
  static constexpr long mergeSlack = 32 * 32;  // pixels a separate request is worth
  static constexpr std::size_t lookBack = 4;   // how many recent rectangles a new one may join

  explicit ChangedArea(QSize wall = {});
  void resize(QSize wall);  // forgets everything recorded
  void add(const QRect& r);
  // The same as add() of the pixels x0..x1 of row y, which lie on the wall; inline, since
  // splashes record their pixels one by one and wide lines row by row.
  void addRowSpan(int y, int x0, int x1) {
    if (!rects_.empty()) {
      const QRect& last = rects_.back();
      if (last.top() <= y && y <= last.bottom() && last.left() <= x0 && x1 <= last.right()) return;
    }
    addOnWall(QRect(QPoint(x0, y), QPoint(x1, y)));
  }
  void addPixel(int x, int y) { addRowSpan(y, x, x); }
  bool empty() const { return rects_.empty(); }
  // Every rectangle recorded since the last take, merged as above and clipped to the wall.
  std::vector<QRect> take();

 private:
  void addOnWall(const QRect& r);

  QRect wall_;
  std::vector<QRect> rects_;
};

}  // namespace tarvosh::window
