// The marks' groups handed out as rectangles: a sprite's three boxes of a move, whose bands are
// cut straight from the boxes, and any other group, cut band by band, cover exactly what was
// marked, with no pixel twice.
#include <gtest/gtest.h>

#include <QRect>
#include <cctype>
#include <span>
#include <string>
#include <set>
#include <utility>
#include <vector>

#include "window/model/repaint_marks.h"

namespace tarvosh::window::testing {
namespace {

using Pixels = std::multiset<std::pair<int, int>>;

Pixels pixelsOf(const std::vector<QRect>& rects) {
  Pixels p;
  for (const QRect& r : rects)
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x) p.insert({x, y});
  return p;
}

Pixels once(const Pixels& p) {
  const std::set<std::pair<int, int>> distinct(p.begin(), p.end());
  return Pixels(distinct.begin(), distinct.end());
}

struct Marks {
  const char* what;
  std::vector<QRect> rects;  // marked in this order, one group
};

class GroupAreas : public ::testing::TestWithParam<Marks> {};

TEST_P(GroupAreas, CoverEveryMarkedPixelOnce) {
  RepaintMarks marks;
  for (const QRect& r : GetParam().rects) marks.add(r);
  int groups = 0;
  std::vector<QRect> areas;
  QRect bounds;
  marks.forEachGroup([&](const QRect& box, std::span<const QRect> group) {
    ++groups;
    bounds = box;
    areas.assign(group.begin(), group.end());
  });
  ASSERT_EQ(groups, 1);
  const Pixels handed = pixelsOf(areas);
  const Pixels marked = once(pixelsOf(GetParam().rects));
  EXPECT_EQ(handed, marked);  // a pixel handed twice shows up twice in `handed`
  QRect around;
  for (const QRect& r : GetParam().rects) around |= r;
  EXPECT_EQ(bounds, around);
}

// Boxes 32 x 30 from (100, 200): before, after the Left, after the Top. Only boxes that overlap
// what the group holds join it, so a move within one group is less than a box each way.
std::vector<QRect> move(int dx, int dy, QSize size = {32, 30}) {
  const QRect before(QPoint(100, 200), size);
  const QRect left = before.translated(dx, 0);
  return {before, left, left.translated(0, dy)};
}

INSTANTIATE_TEST_SUITE_P(
    Moves, GroupAreas,
    ::testing::Values(Marks{"right and down a step", move(3, 2)}, Marks{"left and up a step", move(-4, -5)},
                      Marks{"right, up", move(6, -1)}, Marks{"left, down", move(-1, 7)},
                      Marks{"beside, one column shared", move(31, 4)}, Marks{"beside, left", move(-31, -4)},
                      Marks{"below, one row shared", move(5, 29)}, Marks{"above, one row shared", move(-5, -29)},
                      Marks{"a 2 x 2 box", move(1, -1, {2, 2})}, Marks{"of another sprite's size", move(-2, 3, {82, 89})},
                      // A new picture first: the box around both inks, then two of the new one's.
                      Marks{"a new picture, right and down", {QRect(100, 201, 30, 28), QRect(103, 210, 30, 19), QRect(103, 212, 30, 19)}},
                      Marks{"a new picture, left and up", {QRect(100, 210, 30, 19), QRect(97, 201, 30, 28), QRect(97, 198, 30, 28)}},
                      Marks{"a new picture, down all but a row of its height", {QRect(100, 201, 30, 28), QRect(103, 210, 30, 19), QRect(103, 228, 30, 19)}},
                      Marks{"a new picture, beside and below", {QRect(100, 201, 30, 28), QRect(129, 203, 30, 19), QRect(129, 220, 30, 19)}},
                      // Two marks: one move along one axis, or any two that meet.
                      Marks{"two, the second lower right", {QRect(0, 0, 10, 10), QRect(4, 3, 10, 10)}},
                      Marks{"two, the second higher, left and taller", {QRect(5, 5, 10, 10), QRect(2, 1, 4, 20)}},
                      Marks{"two, the second within the first's rows", {QRect(0, 0, 10, 10), QRect(3, 2, 20, 4)}},
                      Marks{"two sharing one corner pixel", {QRect(0, 0, 10, 10), QRect(9, 9, 10, 10)}},
                      // Not a sprite's move: the band by band cut.
                      Marks{"a move a row more than its height beside a tall box", {QRect(0, 0, 4, 40), QRect(3, 0, 10, 10), QRect(3, 11, 10, 10)}},
                      Marks{"boxes of other sizes", {QRect(0, 0, 10, 10), QRect(5, 0, 10, 12), QRect(5, 3, 10, 10)}},
                      Marks{"the third beside, not below", {QRect(0, 0, 10, 10), QRect(4, 0, 10, 10), QRect(6, 0, 10, 10)}},
                      Marks{"the second below, not beside", {QRect(0, 0, 10, 10), QRect(0, 4, 10, 10), QRect(3, 6, 10, 10)}},
                      Marks{"four boxes", {QRect(0, 0, 10, 10), QRect(3, 0, 10, 10), QRect(3, 2, 10, 10), QRect(1, 1, 10, 10)}}),
    [](const ::testing::TestParamInfo<Marks>& info) {
      std::string name;
      for (const char* c = info.param.what; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
      return name;
    });

}  // namespace
}  // namespace tarvosh::window::testing
