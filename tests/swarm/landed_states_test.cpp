// Climbing, Dead, Stuck and Diving: their moves, their counters, how each ends, and the drip.
#include <array>

#include "swarm/step_mosquito.h"
#include "tests/swarm/swarm_fixture.h"

namespace tarvosh {
namespace {

using States = SwarmTest;
using Lines = std::vector<std::string>;

// The two move draws come first, 1 to the right and 3 up, and the drip then starts from the new
// position: 501 + 32 / 4 = 509 across and 397 + 32 = 429 down. The first stroke ends at 509 + 2
// and 429 - 4.
TEST_F(States, ClimbingCrawlsRightAndUpAndDripsFromAQuarterAcrossTheBottom) {
  place(1, {.x = 500, .y = 400, .state = Climbing, .ticks = 7});
  random.expect(2, 1).expect(4, 3);
  random.expectJitter(5, -1, 4).expectJitter(5, 1, 2);  // first stroke: vertical offset first
  for (int i = 0; i < 4; ++i) random.expectJitter(5, 0, 0).expectJitter(5, 0, 0);
  stepMosquito(swarm, field, 1);
  Lines want{"left m1 501", "top m1 397", "pen color 255,0,0", "pen width 1", "pen style dot",
             "moveto 509 429", "lineto 511 425"};
  // Unlike the falling trail, each stroke goes back to the starting point with its own moveto.
  for (int i = 0; i < 4; ++i) {
    want.push_back("moveto 509 429");
    want.push_back("lineto 509 429");
  }
  EXPECT_EQ(port.log, want);
  EXPECT_EQ(swarm.ticks[1], 8);
  EXPECT_EQ(swarm.state[1], Climbing);
}

// The limits are tested after the move and must be passed, not just reached: 31 - 1 = 30 climbs on
// and 31 - 2 = 29 flies, 963 + 1 = 964 climbs on and 965 flies.
TEST_F(States, ClimbingEndsNearTheTopOrTheRightEdgeKeepingItsHeadings) {
  // Screen width 1024: the right limit is 964.
  struct Case {
    const char* what;
    int x, y;
    std::uint32_t right, up;
    bool flies;
  };
  const std::array cases{
      Case{"reaches 30 from the top", 500, 31, 0, 1, false},
      Case{"passes 30 from the top", 500, 31, 0, 2, true},
      Case{"reaches the right limit", 963, 400, 1, 0, false},
      Case{"passes the right limit", 964, 400, 1, 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    swarm.mosquitoCount = 0;
    place(1, {.x = c.x, .y = c.y, .state = Climbing, .ticks = 40, .dirX = 0, .dirY = 1, .stepX = 3, .stepY = 7});
    // Both draws are made in every case, also when one of them gives no movement.
    random.expect(2, c.right).expect(4, c.up);
    scriptStillStrokes();  // the drip is drawn on the last tick too
    stepMosquito(swarm, field, 1);
    EXPECT_EQ(swarm.state[1], c.flies ? Flying : Climbing);
    EXPECT_EQ(swarm.ticks[1], c.flies ? 0 : 41);
    EXPECT_EQ(port.wallOps(testing::WallOp::lineTo).size(), 5u);
    // Climbing leaves directions and steps alone, so the flight goes on with those it had before.
    EXPECT_EQ(swarm.dirX[1], 0);
    EXPECT_EQ(swarm.dirY[1], 1);
    EXPECT_EQ(swarm.stepX[1], 3);
    EXPECT_EQ(swarm.stepY[1], 7);
  }
}

// The count is 8 bits wide, so 255 + 1 becomes 0. The climb does not end because of it.
TEST_F(States, ClimbingTicksWrapFrom255To0) {
  place(1, {.x = 500, .y = 400, .state = Climbing, .ticks = 255});
  random.expect(2, 0).expect(4, 0);
  scriptStillStrokes();
  stepMosquito(swarm, field, 1);
  EXPECT_EQ(swarm.ticks[1], 0);
  EXPECT_EQ(swarm.state[1], Climbing);
}

// No draws are scripted, so this also checks that a dead mosquito uses none and leaves the
// sequence for the others unchanged.
TEST_F(States, DeadLiesStill) {
  place(1, {.x = 500, .y = 740, .state = Dead, .ticks = 17});
  stepMosquito(swarm, field, 1);
  EXPECT_TRUE(port.log.empty());
  EXPECT_EQ(swarm.ticks[1], 17);
  EXPECT_EQ(swarm.state[1], Dead);
}

// These cases count the current tick first, unlike the heading change in flight: with ticks 25 the
// count is 26, so a draw of 25 releases and 26 does not. With ticks 49 release is certain, since
// below(50) gives 49 at most.
TEST_F(States, StuckIsReleasedOnlyAfterTick25WhenTheDrawIsBelowTicks) {
  struct Case {
    std::uint8_t ticks;
    int draw50;  // -1: no draw expected
    bool released;
  };
  for (const Case c : {Case{24, -1, false}, Case{25, 26, false}, Case{25, 25, true}, Case{49, 49, true}}) {
    SCOPED_TRACE(::testing::Message() << "ticks " << int(c.ticks) << ", draw " << c.draw50);
    swarm.mosquitoCount = 0;
    // Reset for each case, since a release leaves it set.
    swarm.stainPending = false;
    const Sprite s = place(1, {.x = 500, .y = 200, .state = Stuck, .ticks = c.ticks});
    if (c.draw50 >= 0) random.expect(50, static_cast<std::uint32_t>(c.draw50));
    stepMosquito(swarm, field, 1);
    EXPECT_EQ(swarm.state[1], c.released ? Falling : Stuck);
    EXPECT_EQ(swarm.ticks[1], c.released ? 0 : c.ticks + 1);
    EXPECT_EQ(swarm.stainPending, c.released);
    // A release only changes the picture. The mosquito does not move until its first falling step.
    EXPECT_EQ(port.log, c.released ? Lines{"picture " + spriteName(s) + " i3"} : Lines{});
  }
}

// The drift is drawn across first, then down, and ignores the stored directions, which are 0 here
// and would mean left and up. These cases fit an end once ticks and the last draw add up to 70: 21
// + 49 ends the dive, 21 + 48 does not.
TEST_F(States, DivingDriftsDownRightUntilTheFreshlyDrawnLimit) {
  struct Case {
    std::uint8_t ticks;
    std::uint32_t draw50;
    bool ends;
  };
  for (const Case c : {Case{0, 0, false}, Case{21, 48, false}, Case{21, 49, true}, Case{70, 0, true}}) {
    SCOPED_TRACE(::testing::Message() << "ticks " << int(c.ticks) << ", draw " << c.draw50);
    swarm.mosquitoCount = 0;
    const Sprite s = place(1, {.x = 100, .y = 100, .state = Diving, .ticks = c.ticks, .dirX = 0, .dirY = 0});
    // The limit draw is made in each diving step, even at ticks 0 where no draw could end the
    // dive.
    random.expect(5, 3).expect(5, 4).expect(50, c.draw50);
    stepMosquito(swarm, field, 1);
    EXPECT_EQ(moves(s), (Lines{"left " + spriteName(s) + " 103", "top " + spriteName(s) + " 104"}));
    EXPECT_EQ(swarm.state[1], c.ends ? Flying : Diving);
    EXPECT_EQ(swarm.ticks[1], c.ends ? 0 : c.ticks + 1);
    // A finished dive flies on down and to the right at 5 a tick on both axes, whatever heading
    // was stored before it.
    if (c.ends) {
      EXPECT_EQ(swarm.dirX[1], 1);
      EXPECT_EQ(swarm.dirY[1], 1);
      EXPECT_EQ(swarm.stepX[1], 5);
      EXPECT_EQ(swarm.stepY[1], 5);
    }
  }
}

}  // namespace
}  // namespace tarvosh
