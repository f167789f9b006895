// Marking for repaint, skipping rectangles that a recent mark already covers.
#include "window/model/repaint_marks.h"

#include <algorithm>

namespace tarvosh::window {

void RepaintMarks::add(const QRect& r) {
  if (r.isEmpty()) return;
  const std::size_t from = rects_.size() > lookBack ? rects_.size() - lookBack : 0;
  const bool covered =
      std::any_of(rects_.begin() + static_cast<std::ptrdiff_t>(from), rects_.end(),
                  [&](const QRect& earlier) { return earlier.contains(r); });
  if (!covered) rects_.push_back(r);
}

}  // namespace tarvosh::window
