// The wall areas changed since the host last flushed, kept as a grid of dirty tiles.
#pragma once

#include <QRect>
#include <QRegion>
#include <QSize>
#include <cstdint>
#include <vector>

namespace tarvosh::window {

// Marks are recorded on 32 x 32 tiles: recording costs the same for one pixel or a screenful,
// and the region handed out stays a few dozen rectangles however many marks a tick draws.
// The region covers every recorded rectangle and at most the tiles they touch.
class ChangedArea {
 public:
  static constexpr int tileSize = 32;

  explicit ChangedArea(QSize wall = {});
  void resize(QSize wall);  // forgets everything recorded
  void add(const QRect& r);
  bool empty() const { return firstRow_ > lastRow_; }
  QRegion take();

 private:
  int words() const { return (columns_ + 63) / 64; }
  QSize wall_;
  int columns_ = 0;
  int rows_ = 0;
  std::vector<std::uint64_t> bits_;  // words() words per tile row
  int firstRow_ = 0;                 // rows that may hold set bits
  int lastRow_ = -1;
};

}  // namespace tarvosh::window
