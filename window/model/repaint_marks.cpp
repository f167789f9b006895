// Marks grouped with their neighbours, and each group cut into horizontal bands without overlap.
#include "window/model/repaint_marks.h"

#include <algorithm>
#include <utility>

#include "window/model/rects.h"

namespace tarvosh::window {

void RepaintMarks::add(const QRect& r) {
  if (r.isEmpty()) return;
  if (!groups_.empty()) {
    Group& g = groups_.back();
    if (g.count < maxGroup && overlaps(g.bounds, r)) {
      const auto begin = rects_.begin() + static_cast<std::ptrdiff_t>(g.first);
      if (std::any_of(begin, rects_.end(), [&](const QRect& m) { return inside(r, m); })) return;
      rects_.push_back(r);
      g.bounds |= r;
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
// whose intervals equal the previous band's extends it instead of adding rectangles.
void RepaintMarks::splitIntoBands(const Group& g) {
  const auto begin = rects_.begin() + static_cast<std::ptrdiff_t>(g.first);
  const auto end = begin + static_cast<std::ptrdiff_t>(g.count);
  std::vector<int>& edges = edges_;
  edges.clear();
  for (auto r = begin; r != end; ++r) {
    edges.push_back(r->top());
    edges.push_back(r->bottom() + 1);
  }
  std::sort(edges.begin(), edges.end());
  edges.erase(std::unique(edges.begin(), edges.end()), edges.end());

  auto& previous = previous_;  // [left, right) intervals of the band above
  previous.clear();
  std::size_t previousFirst = disjoint_.size();
  for (std::size_t i = 0; i + 1 < edges.size(); ++i) {
    const int y0 = edges[i];
    const int y1 = edges[i + 1];
    auto& spans = spans_;
    spans.clear();
    for (auto r = begin; r != end; ++r)
      if (r->top() <= y0 && r->bottom() + 1 >= y1) spans.emplace_back(r->left(), r->right() + 1);
    std::sort(spans.begin(), spans.end());
    auto& merged = merged_;
    merged.clear();
    for (const auto& s : spans) {
      if (!merged.empty() && s.first <= merged.back().second)
        merged.back().second = std::max(merged.back().second, s.second);
      else
        merged.push_back(s);
    }
    if (!merged.empty() && merged == previous) {
      for (std::size_t k = previousFirst; k < disjoint_.size(); ++k) disjoint_[k].setBottom(y1 - 1);
      continue;
    }
    previousFirst = disjoint_.size();
    for (const auto& m : merged) disjoint_.emplace_back(m.first, y0, m.second - m.first, y1 - y0);
    previous.swap(merged);
  }
}

}  // namespace tarvosh::window
