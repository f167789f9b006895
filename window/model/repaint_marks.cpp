// Marks grouped with their neighbours, and each group cut into horizontal bands without overlap.
#include "window/model/repaint_marks.h"

#include <algorithm>
#include <cstdlib>

#include "window/model/rects.h"

namespace tarvosh::window {

namespace {

// A mark's columns [left, right) and rows [top, end).
struct Mark {
  int left;
  int right;
  int top;
  int end;
};

// Inserts v into the sorted first n of `sorted`, keeping them sorted.
template <class T>
void insertSorted(T* sorted, std::size_t& n, const T& v, auto less) {
  std::size_t at = n++;
  for (; at > 0 && less(v, sorted[at - 1]); --at) sorted[at] = sorted[at - 1];
  sorted[at] = v;
}

// A sprite's move in a round marks its box before, after the Left and after the Top: three boxes
// of one size, the second beside the first and the third above or below the second, each
// overlapping the ones before as a group's marks do. Their bands follow from the boxes: the rows
// of the first two as one span, and the rows of the third beyond them, which lie in the second's
// columns. False for any other group.
bool splitSpriteMove(const QRect& before, const QRect& left, const QRect& after, std::vector<QRect>& out) {
  const int w = before.width(), h = before.height();
  if (before.size() != left.size() || after.size() != left.size() || left.top() != before.top() ||
      after.left() != left.left() || after.top() == left.top() || std::abs(left.left() - before.left()) >= w)
    return false;
  const int x0 = std::min(before.left(), left.left());
  const QRect twoBoxRows(x0, before.top(), std::max(before.left(), left.left()) + w - x0, h);
  if (after.top() > before.top()) {
    out.push_back(twoBoxRows);
    const int top = std::max(after.top(), before.top() + h);
    out.emplace_back(after.left(), top, w, after.top() + h - top);
  } else {
    const int end = std::min(before.top(), after.top() + h);
    out.emplace_back(after.left(), after.top(), w, end - after.top());
    out.push_back(twoBoxRows);
  }
  return true;
}

// Two rectangles that meet: the rows of the one that starts higher, the rows of both as one span
// (their columns meet too), the rows of the one that ends lower.
void splitTwo(const QRect& a, const QRect& b, std::vector<QRect>& out) {
  const QRect& upper = a.top() <= b.top() ? a : b;
  const QRect& lower = a.bottom() >= b.bottom() ? a : b;
  const int top = std::max(a.top(), b.top());
  const int bottom = std::min(a.bottom(), b.bottom());
  if (upper.top() < top) out.emplace_back(QPoint(upper.left(), upper.top()), QPoint(upper.right(), top - 1));
  out.emplace_back(QPoint(std::min(a.left(), b.left()), top), QPoint(std::max(a.right(), b.right()), bottom));
  if (lower.bottom() > bottom) out.emplace_back(QPoint(lower.left(), bottom + 1), QPoint(lower.right(), lower.bottom()));
}

// A sprite's move whose picture changed first marks the box its two pictures inked, then two
// boxes of the new picture's ink, one above or below the other, which together are one
// rectangle when they meet or touch. False for any other group.
bool splitPictureAndMove(const QRect& before, const QRect& left, const QRect& after, std::vector<QRect>& out) {
  if (left.size() != after.size() || left.left() != after.left() || std::abs(after.top() - left.top()) > left.height())
    return false;
  const QRect both(QPoint(left.left(), std::min(left.top(), after.top())),
                   QPoint(left.right(), std::max(left.bottom(), after.bottom())));
  if (!overlaps(before, both)) return false;
  splitTwo(before, both, out);
  return true;
}

}  // namespace

void RepaintMarks::addAnother(const QRect& r) {
  if (r.isEmpty()) return;
  if (!groups_.empty()) {
    Group& g = groups_.back();
    if (g.count < maxGroup && overlaps(g.bounds, r)) {
      const auto begin = rects_.begin() + static_cast<std::ptrdiff_t>(g.first);
      if (std::any_of(begin, rects_.end(), [&](const QRect& m) { return inside(r, m); })) return;
      rects_.push_back(r);
      g.bounds = boxAround(g.bounds, r);
      ++g.count;
      return;
    }
  }
  groups_.push_back({r, rects_.size(), 1});
  rects_.push_back(r);
}

void RepaintMarks::clear() {
  rects_.clear();
  groups_.clear();
  disjoint_.clear();
}

// Between two consecutive top or bottom edges the group covers a set of x intervals; a band
// whose intervals equal the previous band's extends it instead of adding rectangles. With the
// marks sorted by their left edge once, each band's intervals come out sorted as they are found.
void RepaintMarks::splitIntoBands(const Group& g) {
  const QRect* r = &rects_[g.first];
  if (g.count == 2) {  // the second met the first to join it
    splitTwo(r[0], r[1], disjoint_);
    return;
  }
  if (g.count == 3 && (splitSpriteMove(r[0], r[1], r[2], disjoint_) || splitPictureAndMove(r[0], r[1], r[2], disjoint_)))
    return;
  Mark byLeft[maxGroup];
  int edges[2 * maxGroup];
  std::size_t count = 0;
  std::size_t edgeCount = 0;
  const auto leftFirst = [](const Mark& a, const Mark& b) {
    return a.left < b.left || (a.left == b.left && a.right < b.right);
  };
  const auto below = [](int a, int b) { return a < b; };
  for (std::size_t k = g.first; k < g.first + g.count; ++k) {
    const QRect& r = rects_[k];
    const Mark m{r.left(), r.right() + 1, r.top(), r.bottom() + 1};
    insertSorted(byLeft, count, m, leftFirst);
    insertSorted(edges, edgeCount, m.top, below);
    insertSorted(edges, edgeCount, m.end, below);
  }
  edgeCount = static_cast<std::size_t>(std::unique(edges, edges + edgeCount) - edges);

  Spans bands[2];  // the band being cut and the last one that added rectangles
  std::size_t current = 0;
  std::size_t previousFirst = disjoint_.size();
  for (std::size_t i = 0; i + 1 < edgeCount; ++i) {
    const int y0 = edges[i];
    const int y1 = edges[i + 1];
    Spans& merged = bands[current];
    merged.count = 0;
    for (std::size_t k = 0; k < count; ++k) {
      const Mark& m = byLeft[k];
      if (m.top > y0 || m.end < y1) continue;
      Span* last = merged.count > 0 ? &merged.at[merged.count - 1] : nullptr;
      if (last && m.left <= last->right)
        last->right = std::max(last->right, m.right);
      else
        merged.at[merged.count++] = Span{m.left, m.right};
    }
    if (merged.count > 0 && merged == bands[1 - current]) {
      for (std::size_t k = previousFirst; k < disjoint_.size(); ++k) disjoint_[k].setBottom(y1 - 1);
      continue;
    }
    previousFirst = disjoint_.size();
    for (std::size_t k = 0; k < merged.count; ++k)
      disjoint_.emplace_back(merged.at[k].left, y0, merged.at[k].right - merged.at[k].left, y1 - y0);
    current = 1 - current;
  }
}

}  // namespace tarvosh::window
