// The flushed region in bands: it covers every rectangle, in bands of rows, one piece per span.
#include <gtest/gtest.h>

#include <QRegion>
#include <ostream>
#include <vector>

#include "window/shell/banded_area.h"

namespace {

using tarvosh::shell::BandedArea;
constexpr int band = BandedArea::bandHeight;
// Nine bands in all, the ninth only 5 rows high, so the cases can reach a band cut off by the
// wall's edge.
const QSize wall(1280, 8 * band + 5);  // a last band shorter than the others

struct BandCase {
  const char* name;
  std::vector<QRect> rects;
  int pieces;
};

// GoogleTest finds this by its name and prints the case's name instead of its raw bytes.
void PrintTo(const BandCase& c, std::ostream* out) { *out << c.name; }

class Bands : public ::testing::TestWithParam<BandCase> {};

TEST_P(Bands, CoverEveryRectangleInWholeBandsWithOnePiecePerSpan) {
  BandedArea area;
  area.resize(wall);
  // The plain union of the same rectangles, built beside the area as the reference for what it
  // must cover.
  QRegion expected;
  for (const QRect& r : GetParam().rects) {
    area.add(r);
    expected += r;
  }
  const QRegion taken = area.take();
  EXPECT_TRUE((expected - taken).isEmpty()) << "every rectangle";
  QRegion rebuilt;
  long pieceArea = 0;
  for (const QRect& r : taken) {
    EXPECT_EQ(r.top() % band, 0) << "whole bands";
    // bottom() is the last row inside the rectangle, top + height - 1, hence the - 1. Only a piece
    // that ends at the wall's last row may be lower than a band.
    EXPECT_TRUE(r.height() == band || r.bottom() == wall.height() - 1);
    EXPECT_TRUE(expected.intersects(r)) << "no piece without a rectangle in it";
    rebuilt += r;
    // Widened to long before multiplying. A pixel in two pieces would count twice here but once in
    // the union's area below.
    pieceArea += long{r.width()} * r.height();
  }
  long rebuiltArea = 0;
  for (const QRect& r : rebuilt) rebuiltArea += long{r.width()} * r.height();
  EXPECT_EQ(pieceArea, rebuiltArea) << "no two pieces overlap";
  EXPECT_EQ(taken.rectCount(), GetParam().pieces);
  EXPECT_TRUE(area.empty());
  EXPECT_TRUE(area.take().isEmpty()) << "taking empties it";
}

// Pieces are counted per band: "stacked" covers three full bands and two rows of a fourth, so 4.
// Within a band, spans that overlap or touch become one: columns 10 to 39 and 40 to 69 leave no
// gap, so 1.
const BandCase bandCases[] = {
    {"nothing", {}, 0},
    {"onePixel", {QRect(5, 5, 1, 1)}, 1},
    {"acrossTwoBands", {QRect(100, band - 3, 40, 6)}, 2},
    {"intoTheShortLastBand", {QRect(0, 8 * band + 1, 10, 4)}, 1},
    {"overlappingInOneBand", {QRect(10, 2, 30, 5), QRect(35, 4, 30, 5)}, 1},
    {"touchingSideBySide", {QRect(10, 2, 30, 5), QRect(40, 9, 30, 5)}, 1},
    {"apartInOneBand", {QRect(10, 2, 30, 5), QRect(100, 4, 30, 5)}, 2},
    {"aThirdBridgingTwo", {QRect(10, 2, 30, 5), QRect(100, 4, 30, 5), QRect(30, 1, 80, 2)}, 1},
    {"stacked", {QRect(10, 0, 30, 3 * band), QRect(10, 3 * band, 30, 2)}, 4},
};

INSTANTIATE_TEST_SUITE_P(Rectangles, Bands, ::testing::ValuesIn(bandCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BandedArea, ForgetsOnResize) {
  BandedArea area;
  area.resize(wall);
  area.add(QRect(0, 0, 10, 10));
  area.resize(QSize(20, 20));
  EXPECT_TRUE(area.empty());
  area.add(QRect(0, 0, 5, 5));
  // The 5 rows come back as a whole band while the width stays 5. The 10 wide rectangle added
  // before the resize would have made it wider.
  EXPECT_EQ(area.take(), QRegion(0, 0, 5, band));
}

}  // namespace
