// The change list: exactly the tiles the recorded rectangles touch, clipped to the wall, in bands.
#include <gtest/gtest.h>

#include <QRegion>
#include <algorithm>
#include <ostream>
#include <vector>

#include "window/model/changed_area.h"

namespace tarvosh::window::testing {
namespace {

constexpr int tile = ChangedArea::tileSize;

// Wider than 64 tiles, so that tile rows take two words of bits, and with a partial last
// tile on each axis.
const QSize wall(70 * tile + 5, 6 * tile + 3);

// Tile by tile: every tile meeting a rectangle, cut to the wall, and how many maximal runs of
// such tiles the tile rows hold, which is how many rectangles the change list should be.
struct Tiles {
  QRegion area;
  int runs = 0;
};

Tiles tilesTouched(const std::vector<QRect>& rects) {
  Tiles expected;
  const QRect onWall(QPoint(0, 0), wall);
  for (int ty = 0; ty * tile < wall.height(); ++ty) {
    bool previous = false;
    for (int tx = 0; tx * tile < wall.width(); ++tx) {
      const QRect t = QRect(tx * tile, ty * tile, tile, tile) & onWall;
      const bool touched = std::any_of(rects.begin(), rects.end(),
                                       [&](const QRect& r) { return !r.isEmpty() && r.intersects(t); });
      if (touched) expected.area += t;
      expected.runs += touched && !previous;
      previous = touched;
    }
  }
  return expected;
}

// The same pixels: a banded region keeps one band per tile row where a union merges them.
bool samePixels(const QRegion& a, const QRegion& b) { return a.xored(b).isEmpty(); }

struct TileCase {
  const char* name;
  std::vector<QRect> rects;
};

void PrintTo(const TileCase& c, std::ostream* out) { *out << c.name; }

class ChangedTiles : public ::testing::TestWithParam<TileCase> {};

TEST_P(ChangedTiles, AreTheTilesTheRectanglesTouch) {
  ChangedArea changed(wall);
  for (const QRect& r : GetParam().rects) changed.add(r);
  const QRegion taken = changed.take();
  const Tiles expected = tilesTouched(GetParam().rects);
  EXPECT_TRUE(samePixels(taken, expected.area));
  EXPECT_EQ(taken.rectCount(), expected.runs) << "one rectangle per run of tiles";
  EXPECT_TRUE(changed.empty());
  EXPECT_TRUE(changed.take().isEmpty()) << "taking empties it";
}

const TileCase tileCases[] = {
    {"nothing", {}},
    {"emptyRectangle", {QRect(40, 40, 0, 5)}},
    {"onePixelAtTheOrigin", {QRect(0, 0, 1, 1)}},
    {"lastPixelInThePartialCorner", {QRect(wall.width() - 1, wall.height() - 1, 1, 1)}},
    {"lastColumnOfTheFirstWord", {QRect(63 * tile + tile - 1, 0, 1, 1)}},
    {"firstColumnOfTheSecondWord", {QRect(64 * tile, 0, 1, 1)}},
    {"acrossTheWordBoundary", {QRect(60 * tile + 3, tile + 2, 10 * tile, 3)}},
    {"theWholeSecondWord", {QRect(64 * tile, 0, 6 * tile + 5, 1)}},
    {"exactlyOneTile", {QRect(2 * tile, 3 * tile, tile, tile)}},
    {"oneTileAndOnePixel", {QRect(2 * tile, 3 * tile, tile + 1, tile + 1)}},
    {"partlyOffEveryEdge", {QRect(-7, -9, wall.width() + 20, 12), QRect(wall.width() - 3, -4, 40, wall.height() + 9)}},
    {"whollyOff", {QRect(-50, -50, 20, 20), QRect(wall.width(), 0, 10, 10), QRect(0, wall.height(), 5, 5)}},
    {"theWholeWall", {QRect(QPoint(0, 0), wall)}},
    {"runsInOneRow", {QRect(0, 0, 1, 1), QRect(3 * tile, 2, 2 * tile, 1), QRect(5 * tile, 4, 1, 1), QRect(69 * tile, 0, 1, 1)}},
    {"stackedAndScattered",
     {QRect(5, 5, 3, 3 * tile), QRect(30 * tile, 2 * tile, 40 * tile, 2), QRect(65 * tile - 1, 5 * tile, 2, tile)}},
};

INSTANTIATE_TEST_SUITE_P(Rectangles, ChangedTiles, ::testing::ValuesIn(tileCases),
                         [](const auto& info) { return std::string(info.param.name); });

// What splashes and wide lines record pixel by pixel and row by row must be what the same
// rectangles give.
TEST(ChangedArea, PixelsAndRowSpansRecordAsTheirRectangles) {
  struct Span {
    int y, x0, x1;
  };
  const Span spans[] = {{0, 0, 0},
                        {tile - 1, 63 * tile + tile - 1, 64 * tile},
                        {tile, 64 * tile + 1, wall.width() - 1},
                        {3 * tile + 7, 10, 10},
                        {wall.height() - 1, 0, wall.width() - 1}};
  for (const Span& s : spans) {
    ChangedArea bySpan(wall), byPixel(wall), byRect(wall);
    bySpan.addRowSpan(s.y, s.x0, s.x1);
    for (int x = s.x0; x <= s.x1; ++x) byPixel.addPixel(x, s.y);
    byRect.add(QRect(QPoint(s.x0, s.y), QPoint(s.x1, s.y)));
    const QRegion expected = byRect.take();
    EXPECT_EQ(bySpan.take(), expected) << "row " << s.y << " from " << s.x0;
    EXPECT_EQ(byPixel.take(), expected) << "row " << s.y << " from " << s.x0;
    EXPECT_FALSE(expected.isEmpty());
  }
}

TEST(ChangedArea, RecordsAgainAfterTakingAndForgetsOnResize) {
  ChangedArea changed(wall);
  changed.add(QRect(5 * tile, 4 * tile, 1, 1));
  changed.take();
  changed.add(QRect(0, 0, 1, 1));
  EXPECT_TRUE(samePixels(changed.take(), QRegion(0, 0, tile, tile))) << "only what came after the take";
  changed.add(QRect(0, 0, 1, 1));
  changed.resize(QSize(3 * tile, tile));
  EXPECT_TRUE(changed.empty());
  changed.add(QRect(2 * tile + 3, 0, 100, 100));
  EXPECT_TRUE(samePixels(changed.take(), QRegion(2 * tile, 0, tile, tile)));
}

}  // namespace
}  // namespace tarvosh::window::testing
