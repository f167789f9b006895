// Changed rectangles merged in one pass against the last few, as they come; marked tiles beside them.
#include "window/model/changed_area.h"

#include "window/model/rects.h"

namespace tarvosh::window {

namespace {

long areaOf(const QRect& r) { return long{r.width()} * r.height(); }

}  // namespace

ChangedArea::ChangedArea(QSize wall) { resize(wall); }

void ChangedArea::resize(QSize wall) {
  wall_ = QRect(QPoint(0, 0), wall);
  rects_.clear();
  tiles_.resize(wall);
  tileRects_.clear();
}

void ChangedArea::add(const QRect& r) {
  const QRect clipped = meet(r, wall_);
  if (!clipped.isEmpty()) addOnWall(clipped);
}

// The joinable size of r is worked out once: nearly every rectangle of a round joins none of the
// last few.
void ChangedArea::addOnWall(const QRect& r) {
  const long joinable = areaOf(r) + mergeSlack;
  const std::size_t stop = rects_.size() > lookBack ? rects_.size() - lookBack : 0;
  for (std::size_t i = rects_.size(); i-- > stop;) {
    QRect& m = rects_[i];
    const QRect joined = boxAround(m, r);
    if (areaOf(joined) <= areaOf(m) + joinable) {
      m = joined;
      return;
    }
  }
  rects_.push_back(r);
}

// The recorded rectangles are copied out, so their list keeps its room for the next round.
std::vector<QRect> ChangedArea::take() {
  std::vector<QRect> taken;
  taken.reserve(rects_.size() + tileRects_.size());
  taken.assign(rects_.begin(), rects_.end());
  rects_.clear();
  taken.insert(taken.end(), tileRects_.begin(), tileRects_.end());
  tileRects_.clear();
  tiles_.takeInto(taken);
  return taken;
}

}  // namespace tarvosh::window
