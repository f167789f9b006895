// The change list: covers what was recorded, clipped to the wall, in few rectangles that waste little.
#include <gtest/gtest.h>

#include <QRegion>
#include <map>
#include <ostream>
#include <set>
#include <vector>

#include "window/model/changed_area.h"

namespace tarvosh::window::testing {
namespace {

const QSize wall(1280, 800);

long areaOf(const QRect& r) { return long{r.width()} * r.height(); }

struct ChangeCase {
  const char* name;
  std::vector<QRect> rects;
  int handedOut;  // rectangles the list should come to
};

void PrintTo(const ChangeCase& c, std::ostream* out) { *out << c.name; }

class ChangedRects : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(ChangedRects, CoverTheRecordedPixelsInFewRectanglesWastingLittle) {
  ChangedArea changed(wall);
  QRegion recorded;
  long recordedArea = 0;
  for (const QRect& r : GetParam().rects) {
    changed.add(r);
    const QRect onWall = r & QRect(QPoint(0, 0), wall);
    recorded += onWall;
    recordedArea += areaOf(onWall);
  }
  const std::vector<QRect> taken = changed.take();
  QRegion covered;
  long takenArea = 0;
  for (const QRect& r : taken) {
    EXPECT_FALSE(r.isEmpty());
    EXPECT_TRUE(QRect(QPoint(0, 0), wall).contains(r)) << "on the wall";
    covered += r;
    takenArea += areaOf(r);
  }
  EXPECT_TRUE((recorded - covered).isEmpty()) << "every recorded pixel";
  EXPECT_EQ(static_cast<int>(taken.size()), GetParam().handedOut);
  // Each join wastes at most what a request is worth.
  const long joins = static_cast<long>(GetParam().rects.size()) - static_cast<long>(taken.size());
  EXPECT_LE(takenArea, recordedArea + ChangedArea::mergeSlack * joins);
  EXPECT_TRUE(changed.empty());
  EXPECT_TRUE(changed.take().empty()) << "taking empties it";
}

const ChangeCase changeCases[] = {
    {"nothing", {}, 0},
    {"emptyRectangle", {QRect(40, 40, 0, 5)}, 0},
    {"whollyOff", {QRect(-50, -50, 20, 20), QRect(1280, 0, 10, 10), QRect(0, 800, 5, 5)}, 0},
    {"partlyOffEveryEdge", {QRect(-7, -9, 1300, 12)}, 1},
    {"aSpriteStepThreeMarks", {QRect(100, 100, 32, 32), QRect(103, 100, 32, 32), QRect(103, 98, 32, 32)}, 1},
    {"oneInsideAnother", {QRect(10, 10, 100, 100), QRect(20, 20, 5, 5)}, 1},
    {"touchingSideBySide", {QRect(0, 0, 40, 40), QRect(40, 0, 40, 40)}, 1},
    {"farApartCorners", {QRect(0, 0, 32, 32), QRect(1248, 768, 32, 32)}, 2},
    {"aLongThinDiagonalInPieces",
     {QRect(0, 0, 40, 1), QRect(40, 1, 40, 1), QRect(80, 2, 40, 1), QRect(120, 3, 40, 1), QRect(160, 4, 40, 1)}, 1},
    {"spritesAlongARowApart",
     {QRect(0, 300, 32, 32), QRect(200, 300, 32, 32), QRect(400, 300, 32, 32), QRect(600, 300, 32, 32)}, 4},
};

INSTANTIATE_TEST_SUITE_P(Rectangles, ChangedRects, ::testing::ValuesIn(changeCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Splashes and lines record pixels and row spans, which come out as their 8 x 8 tiles: every pixel
// recorded is handed out, and beyond them only the rest of their tiles and gaps of at most
// bridgedTiles tiles between two of them on a tile row, in rectangles that do not overlap.
struct Span {
  int y, x0, x1;  // x0 == x1: recorded as a pixel
};

struct TileCase {
  const char* name;
  QSize wall;
  std::vector<Span> spans;
  int mostHandedOut;
};

void PrintTo(const TileCase& c, std::ostream* out) { *out << c.name; }

class ChangedTiles : public ::testing::TestWithParam<TileCase> {};

// Whether tile column `column` of a tile row with the given marked columns may be handed out.
bool allowed(const std::set<int>& marked, int column) {
  if (marked.count(column)) return true;
  const auto after = marked.upper_bound(column);
  if (after == marked.begin() || after == marked.end()) return false;
  return *after - *std::prev(after) - 1 <= DirtyTiles::bridgedTiles;
}

TEST_P(ChangedTiles, HandOutEveryPixelAndOnlyTheirTilesAndShortGaps) {
  const TileCase& c = GetParam();
  ChangedArea changed(c.wall);
  QRegion recorded;
  std::map<int, std::set<int>> marked;  // tile row: its marked tile columns
  for (const Span& s : c.spans) {
    if (s.x0 == s.x1) changed.addPixel(s.x0, s.y);
    else changed.addRowSpan(s.y, s.x0, s.x1);
    recorded += QRect(QPoint(s.x0, s.y), QPoint(s.x1, s.y));
    for (int x = s.x0; x <= s.x1; ++x) marked[s.y / 8].insert(x / 8);
  }
  const std::vector<QRect> taken = changed.take();
  QRegion covered;
  for (const QRect& r : taken) {
    ASSERT_TRUE(QRect(QPoint(0, 0), c.wall).contains(r)) << "on the wall";
    EXPECT_FALSE(covered.intersects(r)) << "no overlaps";
    covered += r;
    for (int y = r.top(); y <= r.bottom(); y += 8 - y % 8)
      for (int x = r.left(); x <= r.right(); x += 8 - x % 8)
        ASSERT_TRUE(allowed(marked[y / 8], x / 8)) << "tile at " << x << "," << y;
  }
  EXPECT_TRUE((recorded - covered).isEmpty()) << "every recorded pixel";
  EXPECT_LE(static_cast<int>(taken.size()), c.mostHandedOut);
  EXPECT_TRUE(changed.empty());
}

std::vector<Span> block(QRect r, bool asPixels) {
  std::vector<Span> spans;
  for (int y = r.top(); y <= r.bottom(); ++y) {
    if (!asPixels) spans.push_back({y, r.left(), r.right()});
    for (int x = r.left(); asPixels && x <= r.right(); ++x) spans.push_back({y, x, x});
  }
  return spans;
}

const QSize oddWall(1283, 803);  // the last tile column and row are cut by the edges

const TileCase tileCases[] = {
    {"onePixel", wall, {{50, 300, 300}}, 1},
    {"twoPixelsOfOneTile", wall, {{48, 296, 296}, {55, 303, 303}}, 1},
    {"pixelsFourTilesApartBridged", wall, {{10, 3, 3}, {10, 43, 43}}, 1},
    {"pixelsFiveTilesApartStayApart", wall, {{10, 3, 3}, {10, 51, 51}}, 2},
    {"aBlockAsPixels", wall, block(QRect(QPoint(300, 50), QPoint(340, 59)), true), 1},
    {"aBlockAsRowSpans", wall, block(QRect(QPoint(300, 50), QPoint(340, 59)), false), 1},
    {"aSpanOverAWordOfTiles", wall, {{700, 500, 530}, {720, 0, 1279}}, 2},
    {"runsThatDifferDownTheRows", wall, {{0, 0, 20}, {8, 0, 40}, {16, 0, 20}}, 3},
    {"theCutEdgesOfAnOddWall", oddWall, {{802, 1282, 1282}, {800, 1279, 1282}, {0, 1280, 1282}}, 2},
};

INSTANTIATE_TEST_SUITE_P(PixelsAndSpans, ChangedTiles, ::testing::ValuesIn(tileCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ChangedArea, RecordsAgainAfterTakingAndForgetsOnResize) {
  ChangedArea changed(wall);
  changed.add(QRect(500, 400, 1, 1));
  changed.take();
  changed.add(QRect(0, 0, 1, 1));
  EXPECT_EQ(changed.take(), std::vector<QRect>{QRect(0, 0, 1, 1)}) << "only what came after the take";
  changed.add(QRect(0, 0, 1, 1));
  changed.resize(QSize(48, 16));
  EXPECT_TRUE(changed.empty());
  changed.add(QRect(35, 0, 100, 100));
  EXPECT_EQ(changed.take(), std::vector<QRect>{QRect(35, 0, 13, 16)}) << "clipped to the new size";
}

}  // namespace
}  // namespace tarvosh::window::testing
