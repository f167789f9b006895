// The pen on small walls: exact 1-pixel lines, the styled patterns, wide round-capped lines, clipping.
#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <cstdlib>
#include <string>
#include <vector>

#include "wall_checks.h"

namespace tarvosh::window::testing {
namespace {

// Fully opaque, because QImage::pixel returns alpha along with the colour and the tests compare
// the whole value.
constexpr QRgb red = 0xffff0000u;

// A line's pixels in order from its start: pixel k lies k steps along the major axis.
struct Segment {
  const char* name;
  QPoint from;
  QPoint to;
  // The longer of the two distances, which is also how many pixels a thin line sets, since its end
  // point is left out: (32,32) to (56,41) gives max(24, 9) = 24.
  int steps() const { return std::max(std::abs(to.x() - from.x()), std::abs(to.y() - from.y())); }
  // A tie counts as x-major, so a diagonal is walked by columns.
  bool xMajor() const { return std::abs(to.x() - from.x()) >= std::abs(to.y() - from.y()); }
};

// From the centre of a 64 x 64 wall into each of the eight octants, and along the axes and diagonals.
const Segment segments[] = {
    {"ene", {32, 32}, {56, 41}}, {"nne", {32, 32}, {41, 56}}, {"nnw", {32, 32}, {23, 56}},
    {"wnw", {32, 32}, {8, 41}},  {"wsw", {32, 32}, {8, 23}},  {"ssw", {32, 32}, {23, 8}},
    {"sse", {32, 32}, {41, 8}},  {"ese", {32, 32}, {56, 23}}, {"east", {32, 32}, {60, 32}},
    {"south", {32, 32}, {32, 60}}, {"diagonal", {32, 32}, {4, 4}}, {"steep", {3, 1}, {5, 60}},
};

void PrintTo(const Segment& s, std::ostream* out) { *out << s.name; }

// The one pixel of the line `steps` along its major axis, found as the only non-background
// pixel of that column (or row).
std::vector<QPoint> linePixels(const QImage& wall, const Segment& s, QRgb background) {
  // Whatever differs from the background is collected, so a step with two pixels makes the list
  // too long and a step with none makes it too short. Comparing its size with steps() therefore
  // catches both, and later code may use the index as the step number only once that size has been
  // checked.
  std::vector<QPoint> found;
  // A direction of zero comes out as -1 here, which does no harm: each sign is used only for the
  // major axis, along which a line of non-zero length does move.
  const int sx = s.to.x() > s.from.x() ? 1 : -1;
  const int sy = s.to.y() > s.from.y() ? 1 : -1;
  // The end point's own column or row is scanned as well, so an end pixel set by mistake shows up
  // as one too many.
  for (int k = 0; k <= s.steps(); ++k) {
    // The 64 is the side of the square wall both callers create; segments must stay within 0 to 63
    // on it.
    for (int m = 0; m < 64; ++m) {
      const QPoint p = s.xMajor() ? QPoint(s.from.x() + sx * k, m) : QPoint(m, s.from.y() + sy * k);
      if (wall.pixel(p) != background) found.push_back(p);
    }
  }
  return found;
}

class ThinLine : public ::testing::TestWithParam<std::tuple<int, Segment>> {};

TEST_P(ThinLine, NearestPixelAtEveryStepAndTheEndPointLeftUnset) {
  const auto [width, s] = GetParam();
  PlayModel m(64, 64);
  m.setPenColor(pureRed);
  m.setPenWidth(width);
  m.moveTo(s.from.x(), s.from.y());
  m.lineTo(s.to.x(), s.to.y());

  const std::vector<QPoint> pixels = linePixels(m.wall(), s, whiteRgb);
  // Has to be an ASSERT: with a wrong count, front() on an empty list or the indexing by step
  // below would be invalid.
  ASSERT_EQ(static_cast<int>(pixels.size()), s.steps()) << "one pixel per step, the end point excluded";
  EXPECT_EQ(pixels.front(), s.from);
  EXPECT_EQ(pixelAt(m, s.to.x(), s.to.y()), whiteRgb);
  // linePixels looks only at the columns or rows between the two ends. Counting over the whole
  // wall also finds ink before the start or past the end.
  EXPECT_EQ(countOtherThan(m.wall(), m.wall().rect(), whiteRgb), s.steps()) << "nothing off the line";
  // Minor-axis movement per step. For "ene" it is 9 / 24 = 0.375, so at step 4 the ideal y is 32 +
  // 1.5 = 33.5; rows 33 and 34 are both 0.5 away and both pass, which leaves the rounding of ties
  // open.
  const double slope = s.xMajor() ? double(s.to.y() - s.from.y()) / s.steps()
                                  : double(s.to.x() - s.from.x()) / s.steps();
  for (int k = 0; k < s.steps(); ++k) {
    const QPoint p = pixels[static_cast<std::size_t>(k)];
    EXPECT_EQ(m.wall().pixel(p), red);
    const double ideal = (s.xMajor() ? s.from.y() : s.from.x()) + slope * k;
    EXPECT_LE(std::abs((s.xMajor() ? p.y() : p.x()) - ideal), 0.5) << "step " << k;
  }
  // The pen moves to the end point although that pixel stays unset, so a following line can begin
  // there without a hole.
  EXPECT_EQ(m.penPosition(), s.to);
}

// Two widths times twelve segments. Width 0 is held to exactly the same expectations as width 1.
INSTANTIATE_TEST_SUITE_P(WidthsZeroAndOne, ThinLine,
                         ::testing::Combine(::testing::Values(0, 1), ::testing::ValuesIn(segments)),
                         [](const auto& info) {
                           // The width belongs in the name because test names within a suite must
                           // be unique, and each segment is used twice.
                           return std::string(std::get<1>(info.param).name) + "_width" +
                                  std::to_string(std::get<0>(info.param));
                         });

// The first `on` pixels of each period take the pen's colour and the rest are white.
struct StyleCase {
  PenStyle style;
  int on;
  int period;
};

void PrintTo(const StyleCase& c, std::ostream* out) { *out << (c.style == PenStyle::dash ? "dash" : "dot"); }

class StyledLine : public ::testing::TestWithParam<std::tuple<StyleCase, int, Segment>> {};

// Drawn over a black mark: the gaps are white notches, the pattern counts from the start point.
TEST_P(StyledLine, GapsCutWhiteNotchesIntoTheMarkBeneath) {
  const auto [style, width, s] = GetParam();
  PlayModel m(64, 64);
  markEverywhere(m, black);
  m.setPenColor(pureRed);
  m.setPenWidth(width);
  m.setPenStyle(style.style);
  m.moveTo(s.from.x(), s.from.y());
  m.lineTo(s.to.x(), s.to.y());

  // Black is the background here, so the white gap pixels count as part of the line just like the
  // red ones, and the list still holds one pixel per step.
  const std::vector<QPoint> pixels = linePixels(m.wall(), s, blackRgb);
  ASSERT_EQ(static_cast<int>(pixels.size()), s.steps());
  for (int k = 0; k < s.steps(); ++k) {
    // For the dash, pixels 0 to 17 are red, 18 to 23 white, and 24 is red again. For the dot, 0 to
    // 2 are red and 3 to 5 white. Steps are counted along the major axis, so a slanted line has
    // the same pattern as a level one.
    const QRgb expected = k % style.period < style.on ? red : whiteRgb;
    EXPECT_EQ(m.wall().pixel(pixels[static_cast<std::size_t>(k)]), expected) << "pixel " << k;
  }
  EXPECT_EQ(pixelAt(m, s.to.x(), s.to.y()), blackRgb) << "the end point keeps the mark";
}

INSTANTIATE_TEST_SUITE_P(
    DashAndDot, StyledLine,
    ::testing::Combine(::testing::Values(StyleCase{PenStyle::dash, 18, 24}, StyleCase{PenStyle::dot, 3, 6}),
                       ::testing::Values(0, 1), ::testing::ValuesIn(segments)),
    [](const auto& info) {
      const StyleCase style = std::get<0>(info.param);
      return std::string(style.style == PenStyle::dash ? "dash_" : "dot_") + std::get<2>(info.param).name +
             "_width" + std::to_string(std::get<1>(info.param));
    });

// One row of the wall as text: '#' red, '.' white, 'x' black.
std::string rowText(const PlayModel& m, int y, int from, int to) {
  std::string text;
  for (int x = from; x <= to; ++x) {
    const QRgb p = pixelAt(m, x, y);
    // Any other colour, such as a blended edge pixel, turns into '?' and fails the string
    // comparison where it can be seen.
    text += p == red ? '#' : p == whiteRgb ? '.' : p == blackRgb ? 'x' : '?';
  }
  return text;
}

TEST(PenPattern, StartsAfreshOnEveryLineTo) {
  PlayModel m(64, 8);
  markEverywhere(m, black);
  m.setPenColor(pureRed);
  m.setPenStyle(PenStyle::dash);
  m.moveTo(0, 2);
  m.lineTo(20, 2);
  // Starts at x = 20, the pixel the first line left out, so the two lines meet without a hole or
  // an overlap.
  m.lineTo(44, 2);
  // The string covers x = 0 to 45: 20 pixels of the first line, 24 of the second, then 2 of the
  // untouched mark, the first of them being the end point at 44.
  EXPECT_EQ(rowText(m, 2, 0, 45),
            "##################.."   // first line: 18 on, then 2 of its 6 off
            "##################......"  // the second starts its dash afresh at x = 20
            "xx");
  m.setPenStyle(PenStyle::dot);
  m.moveTo(0, 5);
  m.lineTo(4, 5);
  m.lineTo(8, 5);
  // Had the pattern run on across the join, the eight line pixels would read "###...##" instead.
  EXPECT_EQ(rowText(m, 5, 0, 9), "###.###.xx");
}

struct WideCase {
  const char* name;
  int width;
  QPoint from;
  QPoint to;
};

void PrintTo(const WideCase& c, std::ostream* out) { *out << c.name; }

// Widths 2 and 3 stand for even and odd pens. The points keep far enough from the edges of the 64
// x 64 wall that no cap is clipped, and some lines run towards smaller coordinates.
const WideCase wideCases[] = {
    {"level2", 2, {10, 20}, {40, 20}}, {"level3", 3, {10, 20}, {40, 20}},
    {"upright2", 2, {20, 10}, {20, 40}}, {"upright3", 3, {20, 10}, {20, 40}},
    {"slant2", 2, {40, 12}, {12, 50}}, {"slant3", 3, {40, 12}, {12, 50}},
    {"diagonal3", 3, {50, 50}, {10, 10}}, {"shallow2", 2, {5, 30}, {58, 37}},
};

class WideLine : public ::testing::TestWithParam<std::tuple<WideCase, PenStyle>> {};

// Dashed and dotted styles do not apply to wide pens: no white anywhere on a black wall.
TEST_P(WideLine, SolidWithBothEndsCovered) {
  const auto [c, style] = GetParam();
  PlayModel m(64, 64);
  markEverywhere(m, black);
  m.setPenColor(pureRed);
  m.setPenWidth(c.width);
  m.setPenStyle(style);
  m.moveTo(c.from.x(), c.from.y());
  m.lineTo(c.to.x(), c.to.y());

  // The count is of pixels that are not white, so it reaches 4096 only when the wall has no white
  // pixel at all.
  EXPECT_EQ(countOtherThan(m.wall(), m.wall().rect(), whiteRgb), 64 * 64) << "no white gap";
  EXPECT_EQ(pixelAt(m, c.from.x(), c.from.y()), red);
  EXPECT_EQ(pixelAt(m, c.to.x(), c.to.y()), red);
  // Across the line, at every step between its ends, one unbroken run at least as thick as the pen.
  const bool xMajor = std::abs(c.to.x() - c.from.x()) >= std::abs(c.to.y() - c.from.y());
  // Sorted, because a case may run backwards: "slant2" goes from y = 12 to 50 while x falls from
  // 40 to 12, and "diagonal3" falls on both axes.
  const int a0 = std::min(xMajor ? c.from.x() : c.from.y(), xMajor ? c.to.x() : c.to.y());
  const int a1 = std::max(xMajor ? c.from.x() : c.from.y(), xMajor ? c.to.x() : c.to.y());
  for (int a = a0; a <= a1; ++a) {
    int runs = 0;
    int longest = 0;
    int length = 0;
    for (int b = 0; b <= 64; ++b) {
      // b reaches 64, one past the wall, so the range test has to come before the pixel is read.
      const bool inked = b < 64 && (xMajor ? pixelAt(m, a, b) : pixelAt(m, b, a)) == red;
      length = inked ? length + 1 : 0;
      // A run is counted at its first pixel, when length has just become 1, so a hole in the
      // line's thickness raises the count to 2.
      runs += inked && length == 1;
      longest = std::max(longest, length);
    }
    EXPECT_EQ(runs, 1) << "at " << a;
    // At least, not exactly: the cut follows a wall axis, not the line's perpendicular. A diagonal
    // of width 3 measures about 3 x 1.41 = 4.2 along it.
    EXPECT_GE(longest, c.width) << "at " << a;
  }
  // An odd-width line is centred on its points: the 1-pixel line lies wholly inside it.
  if (c.width % 2 == 1) {
    // Keeps the pen a new model starts with, which is why its pixels are recognised by not being
    // white and not by a colour.
    PlayModel thin(64, 64);
    thin.moveTo(c.from.x(), c.from.y());
    thin.lineTo(c.to.x(), c.to.y());
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x)
        if (thin.wall().pixel(x, y) != whiteRgb) {
          EXPECT_EQ(pixelAt(m, x, y), red) << x << "," << y;
        }
  }
  EXPECT_EQ(m.penPosition(), c.to);
}

// Eight lines in three styles each; the style is part of the name to keep the names unique.
INSTANTIATE_TEST_SUITE_P(WidthsTwoAndThree, WideLine,
                         ::testing::Combine(::testing::ValuesIn(wideCases),
                                            ::testing::Values(PenStyle::solid, PenStyle::dash, PenStyle::dot)),
                         [](const auto& info) {
                           const PenStyle s = std::get<1>(info.param);
                           return std::string(std::get<0>(info.param).name) +
                                  (s == PenStyle::solid ? "_solid" : s == PenStyle::dash ? "_dash" : "_dot");
                         });

TEST(WidePen, ThicknessAcrossALevelLineEqualsTheWidthAndTheCapsAreRound) {
  for (int width : {2, 3, 4, 5}) {
    PlayModel m(64, 64);
    m.setPenColor(pureRed);
    m.setPenWidth(width);
    m.moveTo(10, 30);
    m.lineTo(50, 30);
    // Column 30 lies far from both ends at 10 and 50, so the caps cannot add to the count.
    EXPECT_EQ(countOtherThan(m.wall(), QRect(30, 0, 1, 64), whiteRgb), width) << "width " << width;
  }
  // A zero-length width-5 line is the pen's disc: the 5 x 5 square without its corners.
  PlayModel m(64, 64);
  m.setPenColor(pureRed);
  m.setPenWidth(5);
  m.moveTo(20, 20);
  m.lineTo(20, 20);
  // 5 x 5 = 25 pixels less the 4 corners. The disc spans 18 to 22 on both axes.
  EXPECT_EQ(countOtherThan(m.wall(), m.wall().rect(), whiteRgb), 21);
  for (QPoint corner : {QPoint(18, 18), QPoint(22, 18), QPoint(18, 22), QPoint(22, 22)})
    EXPECT_EQ(m.wall().pixel(corner), whiteRgb);
  // Two of these points are direct neighbours of a corner and two are the middle of a side, so a
  // disc that is cut too far fails here.
  for (QPoint edge : {QPoint(18, 19), QPoint(22, 21), QPoint(20, 18), QPoint(20, 22)})
    EXPECT_EQ(m.wall().pixel(edge), red);
  // The width-3 cap reaches one pixel past each end point.
  PlayModel three(64, 64);
  three.setPenColor(pureRed);
  three.setPenWidth(3);
  three.moveTo(10, 30);
  three.lineTo(50, 30);
  EXPECT_EQ(pixelAt(three, 9, 30), red);
  EXPECT_EQ(pixelAt(three, 51, 30), red);
  EXPECT_EQ(pixelAt(three, 8, 30), whiteRgb);
  EXPECT_EQ(pixelAt(three, 52, 30), whiteRgb);
}

TEST(ThinLine, OfZeroLengthDrawsNothingAndOnlyMovesThePen) {
  PlayModel m(16, 16);
  m.setPenColor(pureRed);
  m.moveTo(3, 3);
  // With the end point left out no pixel remains, unlike the wide pen, whose caps leave a disc at
  // zero length.
  m.lineTo(3, 3);
  EXPECT_EQ(countOtherThan(m.wall(), m.wall().rect(), whiteRgb), 0);
  // Gives no new start, so it also proves that the empty line left the pen at (3,3): pixels 3 to 5
  // are set and 6 is not.
  m.lineTo(6, 3);
  EXPECT_EQ(rowText(m, 3, 2, 7), ".###..");
}

struct ClipCase {
  const char* name;
  int width;
  QPoint from;
  QPoint to;
};

// Level and upright dashed lines across each edge of a 32 x 16 wall: the part on the wall is
// drawn with the pattern counted from the start point off the wall.
const ClipCase crossings[] = {
    {"left", 1, {-10, 5}, {30, 5}},   {"right", 1, {20, 7}, {60, 7}},
    {"top", 1, {6, -30}, {6, 12}},    {"bottom", 1, {9, 3}, {9, 40}},
    {"farLeftToFarRight", 1, {INT_MIN + 1, 9}, {INT_MAX, 9}},
    {"farAboveToFarBelow", 0, {13, -2000000000}, {13, 2000000000}},
};

void PrintTo(const ClipCase& c, std::ostream* out) { *out << c.name; }

class ClippedLine : public ::testing::TestWithParam<ClipCase> {};

// Works out each pixel of the wall from its distance to the start point, wherever that lies. For
// "left", which starts at x = -10, the wall's first pixel is step 10: x = 0 to 7 are red, 8 to 13
// white, and red resumes at 14.
TEST_P(ClippedLine, KeepsItsPatternPhaseAcrossTheEdge) {
  const ClipCase c = GetParam();
  PlayModel m(32, 16);
  markEverywhere(m, black);
  m.setPenColor(pureRed);
  m.setPenWidth(c.width);
  m.setPenStyle(PenStyle::dash);
  m.moveTo(c.from.x(), c.from.y());
  m.lineTo(c.to.x(), c.to.y());
  const bool level = c.from.y() == c.to.y();
  int onWall = 0;
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 32; ++x) {
      // Needs 64 bits: for "farLeftToFarRight" the length is 4294967294, beyond an int. Step
      // 2147483647 falls on x = 0 there and leaves 7 when divided by 24, so the first white pixel
      // is at x = 11.
      const long long k = level ? static_cast<long long>(x) - c.from.x() : static_cast<long long>(y) - c.from.y();
      const long long length = level ? static_cast<long long>(c.to.x()) - c.from.x()
                                     : static_cast<long long>(c.to.y()) - c.from.y();
      // `k < length` leaves the end point out even when it lies on the wall, as (30,5) does in
      // "left".
      const bool onLine = (level ? y == c.from.y() : x == c.from.x()) && k >= 0 && k < length;
      const QRgb expected = !onLine ? blackRgb : k % 24 < 18 ? red : whiteRgb;
      onWall += onLine;
      // Stops at the first wrong pixel, since one slip in phase would otherwise report a large
      // part of the line.
      ASSERT_EQ(pixelAt(m, x, y), expected) << x << "," << y;
    }
  }
  // Guards against a case whose line misses the wall and would pass by finding plain black
  // everywhere.
  EXPECT_GT(onWall, 0);
}

INSTANTIATE_TEST_SUITE_P(EachEdge, ClippedLine, ::testing::ValuesIn(crossings),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Clipping, WhollyOutsideChangesNothing) {
  // Several cases lie just past an edge: y = 16 and x = 32 are the first row and column off the
  // wall, and the width-3 line at y = -3 inks rows -4 to -2. The far ones use the limits of int,
  // where adding half a pen width or subtracting two coordinates does not fit in an int.
  const ClipCase outside[] = {
      {"above", 1, {-5, -3}, {40, -1}},    {"below", 1, {-5, 16}, {40, 30}},
      {"left", 0, {-1, -10}, {-9, 30}},    {"right", 1, {32, 0}, {50, 15}},
      {"wideAbove", 3, {0, -3}, {31, -3}}, {"wideCorner", 2, {-50, -50}, {-2, -2}},
      {"far", 1, {INT_MIN, INT_MIN}, {INT_MAX, INT_MIN + 7}},
      {"wideFar", 7, {INT_MAX, INT_MAX}, {INT_MIN, INT_MAX}},
  };
  for (const ClipCase& c : outside) {
    PlayModel m(32, 16);
    m.repaint();
    // Discards what the first repaint recorded, so the check below sees only what the line adds.
    m.takeChangedArea();
    m.setPenWidth(c.width);
    m.moveTo(c.from.x(), c.from.y());
    m.lineTo(c.to.x(), c.to.y());
    EXPECT_EQ(countOtherThan(m.wall(), m.wall().rect(), whiteRgb), 0) << c.name;
    EXPECT_TRUE(m.takeChangedArea().isEmpty()) << c.name;
    // Clipping concerns the pixels alone; the pen still goes to the full, unclipped end point.
    EXPECT_EQ(m.penPosition(), c.to) << c.name;
  }
}

TEST(Clipping, WideLineAcrossTheWallFillsItsRowsEdgeToEdge) {
  PlayModel m(32, 16);
  m.setPenColor(pureRed);
  m.setPenWidth(3);
  // Both ends lie well off the wall, so the round caps fall outside and the rows must be full
  // right up to columns 0 and 31.
  m.moveTo(-5, 8);
  m.lineTo(40, 8);
  EXPECT_EQ(countOtherThan(m.wall(), QRect(0, 7, 32, 3), whiteRgb), 32 * 3);
  // The same 96 pixels over the whole wall: rows 7 to 9 hold all the ink and nothing spills above
  // or below.
  EXPECT_EQ(countOtherThan(m.wall(), m.wall().rect(), whiteRgb), 32 * 3);
}

TEST(SetPixel, SetsOnePixelAndIgnoresPointsOffTheWall) {
  PlayModel m(8, 6);
  m.repaint();
  m.takeChangedArea();
  // (8,0) and (0,6) are the first column and row past an 8 x 6 wall; the last point takes both
  // coordinates to the limits of int.
  for (QPoint off : {QPoint(-1, 0), QPoint(8, 0), QPoint(0, -1), QPoint(0, 6), QPoint(INT_MIN, INT_MAX)})
    m.setPixel(off.x(), off.y(), pureRed);
  EXPECT_EQ(countOtherThan(m.wall(), m.wall().rect(), whiteRgb), 0);
  EXPECT_TRUE(m.takeChangedArea().isEmpty());
  // The wall's last pixel, just inside the points refused above.
  m.setPixel(7, 5, Rgb{1, 2, 3});
  EXPECT_EQ(pixelAt(m, 7, 5), qRgb(1, 2, 3));
  EXPECT_EQ(countOtherThan(m.wall(), m.wall().rect(), whiteRgb), 1);
  EXPECT_TRUE(m.takeChangedArea().contains(QPoint(7, 5)));
}

TEST(ChangedArea, CoversEveryMarkAndIsEmptiedByTaking) {
  PlayModel m(300, 200);
  m.repaint();
  m.takeChangedArea();
  // A copy of its own, to be held against the wall after the marks are drawn.
  const QImage before = m.wall().copy();
  m.setPenColor(pureRed);
  m.setPenStyle(PenStyle::dash);
  m.moveTo(10, 10);
  m.lineTo(250, 180);
  m.setPenWidth(3);
  // Continues from (250,180) with the wide pen, so one taken area has to cover a thin line, a wide
  // line and a single pixel.
  m.lineTo(280, 20);
  m.setPixel(150, 5, pureRed);
  const QRegion changed = m.takeChangedArea();
  // Checked in one direction only: a changed pixel must be in the area, while the area may hold
  // unchanged pixels too. The distant point below keeps it from simply being the whole wall.
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 300; ++x)
      if (pixelAt(m, x, y) != before.pixel(x, y)) {
        ASSERT_TRUE(changed.contains(QPoint(x, y))) << x << "," << y;
      }
  EXPECT_FALSE(changed.contains(QPoint(20, 190))) << "far from every mark";
  EXPECT_TRUE(m.takeChangedArea().isEmpty());
}

}  // namespace
}  // namespace tarvosh::window::testing
