// Flying: moves one axis at a time, turns at the margins before moving, changes heading, starts dives.
#include <array>

#include "swarm/step_mosquito.h"
#include "tests/swarm/swarm_fixture.h"

namespace tarvosh {
namespace {

using Flight = SwarmTest;
using Moves = std::vector<std::string>;

// A direction of 1 adds the step and 0 subtracts it: 100 + 3 across, 100 - 4 down. The draw of
// 1000 comes in each flying step and starts a dive only on 0; at ticks 5 no heading draw follows
// it.
TEST_F(Flight, MovesHorizontallyThenVerticallyAndCountsTheTick) {
  const Sprite s = place(1, {.x = 100, .y = 100, .ticks = 5, .dirX = 1, .dirY = 0, .stepX = 3, .stepY = 4});
  random.expect(1000, 7);
  stepMosquito(swarm, field, 1);
  EXPECT_EQ(moves(s), (Moves{"left m1 103", "top m1 96"}));
  EXPECT_EQ(swarm.ticks[1], 6);
  EXPECT_EQ(swarm.state[1], Flying);
}

// The margins include their own pixel and are compared with the position before the move. At 1014
// the mosquito turns and goes to 1012, but from 1013 it still moves right, to 1015, and can turn
// only in the next step.
TEST_F(Flight, TurnsAtTheMarginsBeforeMoving) {
  // Screen 1024 x 768: the margins are at 10 and at 1014 / 758.
  struct Case {
    const char* what;
    int x, y;
    std::uint8_t dirX, dirY;
    std::uint8_t wantDirX, wantDirY;
    int wantX, wantY;
  };
  const std::array cases{
      Case{"at the right margin", 1014, 300, 1, 1, 0, 1, 1012, 302},
      Case{"one short of the right margin overshoots", 1013, 300, 1, 1, 1, 1, 1015, 302},
      Case{"at the right margin already heading left", 1014, 300, 0, 1, 0, 1, 1012, 302},
      Case{"at the left margin", 10, 300, 0, 1, 1, 1, 12, 302},
      Case{"one inside the left margin", 11, 300, 0, 1, 0, 1, 9, 302},
      Case{"at the bottom margin", 300, 758, 1, 1, 1, 0, 302, 756},
      Case{"at the top margin", 300, 10, 1, 0, 1, 1, 302, 12},
      Case{"past the bottom-left corner", 5, 760, 0, 1, 1, 0, 7, 758},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    swarm.mosquitoCount = 0;
    const Sprite s = place(1, {.x = c.x, .y = c.y, .dirX = c.dirX, .dirY = c.dirY, .stepX = 2, .stepY = 2});
    random.expect(1000, 500);
    stepMosquito(swarm, field, 1);
    EXPECT_EQ(swarm.dirX[1], c.wantDirX);
    EXPECT_EQ(swarm.dirY[1], c.wantDirY);
    EXPECT_EQ(port.left(s), c.wantX);
    EXPECT_EQ(port.top(s), c.wantY);
  }
}

// The draw is compared with ticks as they stood before this step: at 29 a draw of 28 changes the
// heading and 29 does not. By ticks 52 the change is certain, since below(52) gives 51 at most.
TEST_F(Flight, ChangesHeadingOnlyAfterTick28WhenTheDrawIsBelowTicks) {
  struct Case {
    std::uint8_t ticks;
    int draw52;  // -1: no draw expected
    bool changes;
  };
  for (const Case c : {Case{28, -1, false}, Case{29, 29, false}, Case{29, 28, true}, Case{52, 51, true}}) {
    SCOPED_TRACE(::testing::Message() << "ticks " << int(c.ticks) << ", draw " << c.draw52);
    swarm.mosquitoCount = 0;
    const Sprite s = place(1, {.x = 300, .y = 300, .ticks = c.ticks, .dirX = 0, .dirY = 1, .stepX = 3, .stepY = 4});
    random.expect(1000, 1);
    if (c.draw52 >= 0) random.expect(52, static_cast<std::uint32_t>(c.draw52));
    // The order of these draws is fixed, vertical direction before horizontal. A step of 0 is
    // allowed and leaves that axis still.
    if (c.changes) random.expect(18, 9).expect(18, 0).expect(2, 0).expect(2, 1);  // stepX, stepY, dirY, dirX
    stepMosquito(swarm, field, 1);
    // The move used the old heading either way.
    EXPECT_EQ(port.left(s), 297);
    EXPECT_EQ(port.top(s), 304);
    if (c.changes) {
      EXPECT_EQ(swarm.stepX[1], 9);
      EXPECT_EQ(swarm.stepY[1], 0);
      EXPECT_EQ(swarm.dirY[1], 0);
      EXPECT_EQ(swarm.dirX[1], 1);
      // A new heading sets the count to 0, and the end of the same step then counts it to 1.
      EXPECT_EQ(swarm.ticks[1], 1);
    } else {
      EXPECT_EQ(swarm.stepX[1], 3);
      EXPECT_EQ(swarm.stepY[1], 4);
      EXPECT_EQ(swarm.dirX[1], 0);
      EXPECT_EQ(swarm.ticks[1], c.ticks + 1);
    }
  }
}

// The dive draw comes first but does not cut the step short. 1016 is past the right margin, so
// dirX turns to 0 and the move gives 1014; the vertical step adds 3. The reset count ends at 1.
TEST_F(Flight, ADiveStartingInAFlyingStepStillTurnsMovesAndCountsButDrawsNoHeading) {
  const Sprite s = place(1, {.x = 1016, .y = 300, .ticks = 40, .dirX = 1, .dirY = 1, .stepX = 2, .stepY = 3});
  random.expect(1000, 0);  // no draw of 52 follows: ticks has just become 0
  stepMosquito(swarm, field, 1);
  EXPECT_EQ(swarm.state[1], Diving);
  EXPECT_EQ(swarm.ticks[1], 1);
  EXPECT_EQ(swarm.dirX[1], 0);
  EXPECT_EQ(moves(s), (Moves{"left m1 1014", "top m1 303"}));
}

}  // namespace
}  // namespace tarvosh
