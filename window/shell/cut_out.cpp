// Holes cut one at a time: what is left around the first goes on to the next.
#include "window/shell/cut_out.h"

#include <algorithm>

#include "window/model/rects.h"

namespace tarvosh::shell {

void cutOut(const QRect& r, std::span<const QRect> holes, std::vector<QRect>& out) {
  if (r.isEmpty()) return;
  if (holes.empty()) {
    out.push_back(r);
    return;
  }
  const QRect& hole = holes.front();
  const auto rest = holes.subspan(1);
  if (!window::overlaps(r, hole)) {
    cutOut(r, rest, out);
    return;
  }
  const int top = std::max(r.top(), hole.top());
  const int bottom = std::min(r.bottom(), hole.bottom());
  cutOut(QRect(QPoint(r.left(), r.top()), QPoint(r.right(), hole.top() - 1)), rest, out);
  cutOut(QRect(QPoint(r.left(), top), QPoint(hole.left() - 1, bottom)), rest, out);
  cutOut(QRect(QPoint(hole.right() + 1, top), QPoint(r.right(), bottom)), rest, out);
  cutOut(QRect(QPoint(r.left(), hole.bottom() + 1), QPoint(r.right(), r.bottom())), rest, out);
}

}  // namespace tarvosh::shell
