// The rectangles marked for the next repaint, exactly as they were marked.
#pragma once

#include <QRect>
#include <vector>

namespace tarvosh::window {

class RepaintMarks {
 public:
  // Adds r (already clipped to the wall); one equal to or inside a recent mark adds nothing,
  // so a sprite's move and re-picture in the same tick cost one repaint of each rectangle.
  void add(const QRect& r);
  bool empty() const { return rects_.empty(); }
  const std::vector<QRect>& rects() const { return rects_; }
  void clear() { rects_.clear(); }

 private:
  static constexpr std::size_t lookBack = 4;
  std::vector<QRect> rects_;
};

}  // namespace tarvosh::window
