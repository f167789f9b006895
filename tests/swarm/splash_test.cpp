// The blood splash: its stroke count, its lines from the centre, and the spread of every point around the corner.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "swarm/swatting.h"
#include "tests/support/fake_port.h"
#include "tests/support/scripted_random.h"

namespace tarvosh {
namespace {

using testing::FakePort;
using testing::ScriptedRandom;
using testing::WallOp;

// Mosquito 1 at (500, 400), 32 x 32, so its centre is (516, 416).
constexpr int cornerX = 500;
constexpr int cornerY = 400;

class Splash : public ::testing::Test {
 protected:
  Splash() {
    const Sprite s = port.createSprite();
    port.sprite(s).left = cornerX;
    port.sprite(s).top = cornerY;
    port.sprite(s).width = 32;
    port.sprite(s).height = 32;
    swarm.mosquitoCount = 1;
    // Mosquito numbers start at 1, so this fills entry 1 of the table; number 0 counts as outside
    // it, as the last test here shows.
    swarm.sprite[1] = s;
    // The tests read the log from its first entry, and one requires it to be empty, so nothing
    // from the setup may remain in it.
    port.log.clear();
  }

  FakePort port;
  Swarm swarm;
};

struct Spread {
  int maxX = 0;
  int maxY = 0;
};

// Checks every offset lies strictly within (boundX, boundY) and returns the largest offsets seen.
Spread checkWithin(const std::vector<WallOp>& points, int boundX, int boundY, const char* what) {
  // Starts at zero, so an empty list of points reports no spread, and expectReaches then fails for
  // any positive bound.
  Spread seen;
  for (const auto& p : points) {
    // Offsets are measured from the corner even for line ends, because only the start of a line
    // lies at the centre.
    const int dx = std::abs(p.x - cornerX);
    const int dy = std::abs(p.y - cornerY);
    // The comparison is strict because an offset comes from a draw below its bound: for 300
    // strokes the first dot's vertical bound is 50, so 49 is the farthest it can lie.
    EXPECT_LT(dx, boundX) << what << " at " << p.x << "," << p.y;
    EXPECT_LT(dy, boundY) << what << " at " << p.x << "," << p.y;
    seen.maxX = std::max(seen.maxX, dx);
    seen.maxY = std::max(seen.maxY, dy);
  }
  return seen;
}

// Reaching three quarters of a bound shows the spread is not a smaller one.
void expectReaches(const Spread& seen, int boundX, int boundY, const char* what) {
  // Multiplying both sides keeps this in whole numbers. For a bound of 37 the product must reach
  // 111, so a largest offset of 28 passes and 27 fails.
  EXPECT_GE(seen.maxX * 4, boundX * 3) << what;
  EXPECT_GE(seen.maxY * 4, boundY * 3) << what;
}

TEST_F(Splash, GeometryForEveryCountAPressMakes) {
  for (int count : {300, 400, 500, 600}) {
    SCOPED_TRACE(count);
    port.log.clear();
    port.wall.clear();
    // A fixed seed per count repeats the same scatter on every run; the reach checks below depend
    // on the draws and could otherwise fail by chance.
    Generator generator(static_cast<std::uint64_t>(count));
    Field field{port, generator};
    krov(swarm, field, 1, count);

    ASSERT_FALSE(port.log.empty());
    EXPECT_EQ(port.log.front(), "pen style dash");
    EXPECT_EQ(port.callsStartingWith("pen style").size(), 1u);
    EXPECT_EQ(port.callsStartingWith("pen color").size(), static_cast<std::size_t>(count));

    const auto pixels = port.wallOps(WallOp::pixel);
    ASSERT_EQ(pixels.size(), static_cast<std::size_t>(2 * count));
    std::vector<WallOp> nearDots, farDots;
    // Every stroke leaves its two dots one after the other, so even positions hold the first dot
    // and odd ones the second, which has the wider spread.
    for (std::size_t k = 0; k < pixels.size(); ++k) {
      EXPECT_EQ(pixels[k].color, pureRed);
      (k % 2 == 0 ? nearDots : farDots).push_back(pixels[k]);
    }
    expectReaches(checkWithin(nearDots, count / 3, count / 6, "first dot"), count / 3, count / 6, "first dot");
    expectReaches(checkWithin(farDots, count / 2, count / 4, "second dot"), count / 2, count / 4, "second dot");

    const auto starts = port.wallOps(WallOp::moveTo);
    const auto ends = port.wallOps(WallOp::lineTo);
    // The division drops the remainder: 300 strokes give 37 lines and 500 give 62, since strokes
    // after the last full eight add none.
    ASSERT_EQ(starts.size(), static_cast<std::size_t>(count / 8));
    ASSERT_EQ(ends.size(), starts.size());
    for (const auto& s : starts) EXPECT_TRUE(s.x == 516 && s.y == 416) << s.x << "," << s.y;
    for (const auto& e : ends) {
      EXPECT_EQ(e.style, PenStyle::dash);
      // The red part is 255 less a draw below 95, so it runs from 161 to 255.
      EXPECT_TRUE(e.color.r >= 161 && e.color.g == 0 && e.color.b == 0) << int(e.color.r);
      EXPECT_TRUE(e.width >= 0 && e.width <= 2) << e.width;
    }
    expectReaches(checkWithin(ends, count / 4, count / 8, "line end"), count / 4, count / 8, "line end");
  }
}

// The line belongs to the eighth stroke itself and is drawn before that stroke's dots, so 7
// strokes and 14 dots precede the first line, and 15 strokes and 30 dots the second.
TEST_F(Splash, ALineFollowsTheEighthStrokeAndEveryEighthAfter) {
  Generator generator(5);
  Field field{port, generator};
  krov(swarm, field, 1, 300);
  int dotsSoFar = 0;
  int linesSoFar = 0;
  for (const auto& line : port.log) {
    if (line.rfind("pixel", 0) == 0) ++dotsSoFar;
    if (line.rfind("moveto", 0) != 0) continue;
    ++linesSoFar;
    // Strokes 1..8k-1 left two dots each before the k-th line.
    EXPECT_EQ(dotsSoFar, 2 * (8 * linesSoFar - 1)) << "line " << linesSoFar;
  }
  EXPECT_EQ(linesSoFar, 37);
}

// The expected strokes are the count modulo 65536, and the lines are those strokes divided by 8,
// rounded down: 65544 leaves 8 strokes and 1 line.
struct StrokeCountCase {
  std::int32_t count;
  std::size_t strokes;
  std::size_t lines;
};

TEST_F(Splash, TheStrokeLoopCountsInSixteenBits) {
  const StrokeCountCase cases[] = {
      {0, 0, 0}, {7, 7, 0}, {8, 8, 1}, {65536, 0, 0}, {65537, 1, 0}, {65544, 8, 1}, {131072 + 16, 16, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.count);
    port.log.clear();
    port.wall.clear();
    Generator generator(3);
    Field field{port, generator};
    krov(swarm, field, 1, c.count);
    // The pen style is set before the loop, so even a count of 0 or 65536 logs this one entry, and
    // front() has something to read.
    EXPECT_EQ(port.log.front(), "pen style dash");
    EXPECT_EQ(port.callsStartingWith("pen color").size(), c.strokes);
    EXPECT_EQ(port.wallOps(WallOp::pixel).size(), 2 * c.strokes);
    EXPECT_EQ(port.wallOps(WallOp::lineTo).size(), c.lines);
  }
}

// Draws of a stroke without a line, all zero: the spreads show in the bounds only.
void expectPlainStroke(ScriptedRandom& random, int count) {
  // Colour and width are drawn first, then the vertical and horizontal offset of each dot. The
  // script has to list the bounds in exactly the order krov asks for them.
  random.expect(95, 0).expect(3, 0);
  random.expectJitter(count / 6, 0, 0).expectJitter(count / 3, 0, 0);
  random.expectJitter(count / 4, 0, 0).expectJitter(count / 2, 0, 0);
}

TEST_F(Splash, OneStrokeDrawsInOrderVerticalBeforeHorizontalWithSpreadsOfTheWholeCount) {
  // 65544 runs 8 strokes, but its spreads (16386, 8193, 21848, 10924, 32772) come from all of it.
  constexpr int count = 65544;
  ScriptedRandom random;
  for (int g = 1; g <= 7; ++g) expectPlainStroke(random, count);
  // A draw of 30 gives red 255 - 30 = 225, and the second draw is the pen width itself.
  random.expect(95, 30).expect(3, 2);
  // The line end takes its vertical offset first: y is 400 - 7 = 393, then x is 500 + 11 = 511. An
  // eighth stroke makes these draws between the pen's and the dots'.
  random.expectJitter(count / 8, -1, 7).expectJitter(count / 4, +1, 11);
  // The first dot lands at y 400, because a sign of 0 cancels the 5, and at x 500 - 13 = 487. The
  // second lands at y 417 and x 519.
  random.expectJitter(count / 6, 0, 5).expectJitter(count / 3, -1, 13);
  random.expectJitter(count / 4, +1, 17).expectJitter(count / 2, +1, 19);
  Field field{port, random};
  krov(swarm, field, 1, count);

  EXPECT_EQ(random.remaining(), 0u);
  // A stroke with a line logs six entries: colour, width, move, line and two dots. The seven plain
  // strokes before it log fewer and are left out here.
  const std::vector<std::string> lastStroke(port.log.end() - 6, port.log.end());
  EXPECT_EQ(lastStroke, (std::vector<std::string>{"pen color 225,0,0", "pen width 2", "moveto 516 416",
                                                  "lineto 511 393", "pixel 487 400 255,0,0",
                                                  "pixel 519 417 255,0,0"}));
}

// The number is checked before anything else happens: not even the pen style is set, and no draw
// is used up, so later draws would not shift.
TEST_F(Splash, AMosquitoNumberOutsideTheTablesDrawsNothing) {
  for (std::int32_t n : {0, -1, swarmCapacity + 1}) {
    SCOPED_TRACE(n);
    ScriptedRandom random;
    Field field{port, random};
    krov(swarm, field, n, 600);
    EXPECT_TRUE(port.log.empty());
    EXPECT_EQ(random.draws, 0);
  }
}

}  // namespace
}  // namespace tarvosh
