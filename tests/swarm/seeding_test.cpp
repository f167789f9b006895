// FormCreate: the swarm-wide values, the diagonal of new sprites, and four draws per mosquito in order.
#include <array>

#include "swarm/seeding.h"
#include "tests/swarm/swarm_fixture.h"

namespace tarvosh {
namespace {

using Seeding = SwarmTest;
using Lines = std::vector<std::string>;

// The random source is seeded once even when there is nothing to draw for. With a count of zero
// the only port call is the one for the cursor.
TEST_F(Seeding, SetsTheSwarmWideValuesAndHidesThePointerEvenWithNoMosquitoes) {
  swarm = Swarm{};
  // A splat left pending from before must not survive the set-up.
  swarm.stainPending = true;
  FormCreate(swarm, field);
  EXPECT_EQ(swarm.bloodAmount, 100);
  EXPECT_EQ(swarm.swatFrame, 32);
  EXPECT_FALSE(swarm.stainPending);
  EXPECT_FALSE(swarm.swatAnimating);
  EXPECT_EQ(swarm.mosquitoCount, 0);
  EXPECT_EQ(random.seeds, 1);
  EXPECT_EQ(random.draws, 0);
  EXPECT_EQ(port.log, (Lines{"cursor -1"}));
}

// The sprite is created before it is placed, and gets its picture last. The steps come from draws
// of 8, so they lie between 0 and 7, and the directions from draws of 2.
TEST_F(Seeding, OneMosquitoStartsAt900By600FacingRightWithItsFourDraws) {
  swarm.mosquitoCount = 1;
  random.expect(8, 3).expect(8, 5).expect(2, 1).expect(2, 0);  // stepX, stepY, dirY, dirX
  FormCreate(swarm, field);
  EXPECT_EQ(port.log, (Lines{"cursor -1", "create m1", "left m1 900", "top m1 600", "picture m1 i1"}));
  EXPECT_EQ(swarm.sprite[1], firstMosquitoSprite);
  EXPECT_EQ(swarm.stepX[1], 3);
  EXPECT_EQ(swarm.stepY[1], 5);
  EXPECT_EQ(swarm.dirY[1], 1);
  EXPECT_EQ(swarm.dirX[1], 0);
  EXPECT_EQ(swarm.ticks[1], 0);
  EXPECT_EQ(swarm.flap[1], 1);
  EXPECT_EQ(swarm.state[1], Flying);
  // The log holds no call that sets a size, so the 32 by 32 comes with the sprite or its picture.
  EXPECT_EQ(port.width(swarm.sprite[1]), 32);
  EXPECT_EQ(port.height(swarm.sprite[1]), 32);
}

// Positions multiply before they divide: 7 of 7 gives 900 * 7 / 7 = 900, where 900 / 7 first would
// give 128 * 7 = 896. A count of 255 is cut to 100 before it is used as the divisor; otherwise
// mosquito 100 would stand at 352 instead of 900.
TEST_F(Seeding, PlacesTheSwarmOnADiagonalWithIntegerDivisionAndNeverPastTheTables) {
  struct Case {
    std::uint8_t count;
    int n, left, top;
    int seeded;  // the tables hold 100: a larger count seeds only those
  };
  const std::array cases{Case{100, 1, 9, 6, 100},  Case{100, 50, 450, 300, 100}, Case{100, 100, 900, 600, 100},
                         Case{7, 1, 128, 85, 7},    Case{7, 7, 900, 600, 7},      Case{3, 2, 600, 400, 3},
                         Case{255, 100, 900, 600, 100}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "mosquito " << c.n << " of " << int(c.count));
    // A new port and random source for each case, because the creations and draws are counted from
    // zero.
    testing::FakePort fresh;
    testing::ScriptedRandom draws;
    draws.allowAnyAsZero();
    Field f{fresh, draws};
    Swarm s;
    s.mosquitoCount = c.count;
    FormCreate(s, f);
    EXPECT_EQ(draws.draws, 4 * c.seeded);
    EXPECT_EQ(fresh.callsStartingWith("create").size(), static_cast<std::size_t>(c.seeded));
    // Sprites are handed out in sequence, and mosquito numbers start at 1.
    EXPECT_EQ(s.sprite[c.n], firstMosquitoSprite + c.n - 1);
    EXPECT_EQ(fresh.left(s.sprite[c.n]), c.left);
    EXPECT_EQ(fresh.top(s.sprite[c.n]), c.top);
  }
}

// All four draws of one mosquito are made before the next one begins. Drawing field by field would
// meet a bound of 8 where the script has 2.
TEST_F(Seeding, DrawsForMosquitoOneBeforeMosquitoTwo) {
  swarm.mosquitoCount = 2;
  random.expect(8, 1).expect(8, 2).expect(2, 1).expect(2, 1);
  random.expect(8, 7).expect(8, 6).expect(2, 0).expect(2, 0);
  FormCreate(swarm, field);
  EXPECT_EQ(swarm.stepX[1], 1);
  EXPECT_EQ(swarm.stepY[1], 2);
  EXPECT_EQ(swarm.dirX[1], 1);
  EXPECT_EQ(swarm.stepX[2], 7);
  EXPECT_EQ(swarm.stepY[2], 6);
  EXPECT_EQ(swarm.dirX[2], 0);
  EXPECT_EQ(port.callsStartingWith("create"), (Lines{"create m1", "create m2"}));
}

}  // namespace
}  // namespace tarvosh
