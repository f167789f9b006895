// The rectangles marked for the next repaint, exactly as they were marked.
#pragma once

#include <QRect>
#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <vector>

namespace tarvosh::window {

// A sprite's move in one tick marks three heavily overlapping rectangles (before, after the
// Left, after the Top). Neighbouring marks are kept together in groups and each group is
// handed out as rectangles that do not overlap, so no pixel of it is repainted twice.
class RepaintMarks {
 public:
  // Adds r (already clipped to the wall); one inside a mark of its group adds nothing. Inline for
  // the box just marked, which a sprite's move marks again before each write: half of all adds.
  void add(const QRect& r) {
    if (!groups_.empty() && groups_.back().count < maxGroup && rects_.back() == r) return;
    addAnother(r);
  }
  bool empty() const { return groups_.empty(); }
  // Calls f(box, areas) for each group: the box around its marks, and exactly its marked area as
  // rectangles that do not overlap. Groups may overlap.
  template <class F>
  void forEachGroup(F f) {
    forEachGroup(f, [](const QRect&) {}, 0);
  }
  // As above, calling ahead(box) for each group's box `lead` groups before f is called for it.
  template <class F, class Ahead>
  void forEachGroup(F f, Ahead ahead, std::size_t lead) {
    for (std::size_t i = 0; i < std::min(lead, groups_.size()); ++i) ahead(groups_[i].bounds);
    for (std::size_t i = 0; i < groups_.size(); ++i) {
      if (i + lead < groups_.size()) ahead(groups_[i + lead].bounds);
      const Group& g = groups_[i];
      disjoint_.clear();
      if (g.count == 1)
        disjoint_.push_back(rects_[g.first]);
      else
        splitIntoBands(g);
      f(g.bounds, std::span<const QRect>(disjoint_));
    }
  }
  void clear();

 private:
  static constexpr std::size_t maxGroup = 8;
  struct Group {
    QRect bounds;
    std::size_t first = 0;
    std::size_t count = 0;
  };
  // Left without initialisers, as are the arrays of them: zeroing a group's arrays at every split
  // cost more than splitting a sprite's move.
  struct Span {  // [left, right) of a band
    int left;
    int right;
    bool operator==(const Span&) const = default;
  };
  // A group holds maxGroup marks at most: its edges and spans fit in fixed arrays, sorted by
  // insertion, with no allocation or library sort for the handful of them.
  struct Spans {
    Span at[maxGroup];
    std::size_t count = 0;
    bool operator==(const Spans& o) const {
      return count == o.count && std::equal(at, at + count, o.at);
    }
  };
  void addAnother(const QRect& r);  // r is not the last mark of a group that has room
  void splitIntoBands(const Group& g);
  std::vector<QRect> rects_;
  std::vector<Group> groups_;
  std::vector<QRect> disjoint_;
};

}  // namespace tarvosh::window
