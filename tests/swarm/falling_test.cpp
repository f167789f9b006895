// Falling: the drift, the accelerating drop with its trail, the landing, the pool and the baked splat.
#include <array>

#include "swarm/step_mosquito.h"
#include "swarm/marks.h"
#include "swarm/tick.h"
#include "tests/swarm/swarm_fixture.h"

namespace tarvosh {
namespace {

using Fall = SwarmTest;
using Lines = std::vector<std::string>;

Lines linesStartingWith(const testing::FakePort& port, const std::string& prefix) {
  return port.callsStartingWith(prefix);
}

// Order of the first falling tick: choose the drift, move by it and by 10, then stroke the trail.
// The first draw of 4 must be non-zero for the second to be made; below(6 + 1) then gives 4, so
// left is 200 + 4 and top is 100 + 10.
TEST_F(Fall, FirstTickChoosesTheDriftThenDropsTenWithAZigZagFromTheNewCorner) {
  swarm.lastHitWasFlying = true;
  place(1, {.x = 200, .y = 100, .state = Falling, .dirX = 1, .stepX = 6});
  random.expect(4, 2).expect(7, 4);  // drift: not zero, then below(old speed + 1)
  random.expectJitter(5, 1, 2).expectJitter(5, -1, 3);  // first line: vertical offset first
  // Each line ends at an offset from the sprite's new corner, not from the end of the line before:
  // the second goes to 204 + 4 = 208, although the first ended at 201. A sign of zero still uses
  // up its size draw, here 4, so the script must hold both.
  random.expectJitter(5, 0, 4).expectJitter(5, 1, 4);
  for (int i = 0; i < 3; ++i) random.expectJitter(5, 0, 0).expectJitter(5, 0, 0);
  stepMosquito(swarm, field, 1);
  // One moveto serves all five lines, and both coordinates are set before the pen. The first line
  // ends at 204 - 3 and 110 + 2, which shows that the vertical offset is drawn first.
  EXPECT_EQ(port.log, (Lines{"left m1 204", "top m1 110", "pen color 255,0,0", "pen width 3", "pen style dot",
                             "moveto 204 110", "lineto 201 112", "lineto 208 110", "lineto 204 110",
                             "lineto 204 110", "lineto 204 110"}));
  EXPECT_EQ(swarm.stepX[1], 4);
  EXPECT_EQ(swarm.ticks[1], 1);
  EXPECT_EQ(swarm.state[1], Falling);
}

// The old stepX only bounds the drift. The draws depend on the old speed and the first draw, not
// on lastHitWasFlying: with that flag false both are still made and the result is then zero, so
// the random sequence stays the same.
TEST_F(Fall, DriftsOnlyAfterAHitInFlightAndNeverFasterThanBefore) {
  struct Case {
    const char* what;
    bool lastHitWasFlying;
    std::uint8_t stepX;
    std::uint32_t draw4;
    std::uint32_t bound, drift;  // the second draw, when draw4 is not 0
    std::uint8_t want;
  };
  const std::array cases{
      Case{"a zero draw stops the drift", true, 6, 0, 0, 0, 0},
      Case{"the drift is drawn below the old speed plus one", true, 6, 3, 7, 6, 6},
      Case{"the full 8-bit speed is a bound of 256", true, 255, 1, 256, 255, 255},
      Case{"a hit on a still mosquito makes the draws but no drift", false, 6, 3, 7, 5, 0},
      Case{"no drift either way", false, 6, 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    swarm.mosquitoCount = 0;
    swarm.lastHitWasFlying = c.lastHitWasFlying;
    const Sprite s = place(1, {.x = 500, .y = 100, .state = Falling, .dirX = 0, .stepX = c.stepX});
    random.expect(4, c.draw4);
    // A zero from the first draw settles the drift at none, so a second draw would find the wrong
    // bound in the script and fail.
    if (c.draw4 != 0) random.expect(c.bound, c.drift);
    scriptStillStrokes();
    stepMosquito(swarm, field, 1);
    EXPECT_EQ(swarm.stepX[1], c.want);
    // With dirX 0 the drift goes left, so it is subtracted from 500.
    EXPECT_EQ(port.left(s), 500 - c.want);
  }
}

// The drop grows by 10 a tick, ten times the tick count including the current one: tops 10, 30 and
// 60. The drift of 2 from the first tick is kept, so left goes 298, 296, 294.
TEST_F(Fall, FallsTenTwentyThirtyAndDrawsTheDriftOnlyOnce) {
  swarm.lastHitWasFlying = true;
  const Sprite s = place(1, {.x = 300, .y = 0, .state = Falling, .dirX = 0, .stepX = 2});
  random.expect(4, 1).expect(3, 2);
  scriptStillStrokes();
  stepMosquito(swarm, field, 1);
  // No draw of 4 is scripted for these two ticks, so choosing the drift again would fail the
  // script.
  for (int i = 0; i < 2; ++i) {
    scriptStillStrokes();
    stepMosquito(swarm, field, 1);
  }
  EXPECT_EQ(moves(s), (Lines{"left m1 298", "top m1 10", "left m1 296", "top m1 30", "left m1 294", "top m1 60"}));
  EXPECT_EQ(swarm.ticks[1], 3);
}

// Landing is judged on the top after the drop. With ticks 1 the drop is 20, so 702 ends at 722 and
// falls on, while 703 ends at 723 and lands. Only a top beyond 768 is put back, to 768 minus a
// draw of 45: 749 + 20 = 769, and a draw of 44 gives 724, still inside the band.
TEST_F(Fall, LandsInTheBottomBandAndIsPutBackWhenPastTheEdge) {
  // Screen height 768: the band starts at 723.
  struct Case {
    const char* what;
    int y;
    std::uint8_t ticks;
    int draw45;  // -1: not past the edge, no draw
    bool lands;
    int wantTop;
  };
  const std::array cases{
      Case{"one pixel above the band", 702, 1, -1, false, 722},
      Case{"at the top of the band", 703, 1, -1, true, 723},
      Case{"exactly on the bottom edge", 748, 1, -1, true, 768},
      Case{"one past the bottom edge", 749, 1, 44, true, 724},
      Case{"far past the bottom edge", 760, 5, 0, true, 768},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    swarm.mosquitoCount = 0;
    const Sprite s = place(1, {.x = 300, .y = c.y, .state = Falling, .ticks = c.ticks});
    // The script fixes the order: trail first, then the draw that puts the mosquito back, then its
    // fate.
    scriptStillStrokes();
    if (c.draw45 >= 0) random.expect(45, static_cast<std::uint32_t>(c.draw45));
    if (c.lands) random.expect(4, 1);  // one in four climbs away
    stepMosquito(swarm, field, 1);
    EXPECT_EQ(port.top(s), c.wantTop);
    EXPECT_EQ(swarm.state[1], c.lands ? Climbing : Falling);
    // Landing restarts the count for the next state; a fall that goes on adds one to it.
    EXPECT_EQ(swarm.ticks[1], c.lands ? 0 : c.ticks + 1);
  }
}

// The fate draw of 0 means Dead, where 1 means Climbing. The pool is drawn within the same step,
// after the top has settled at 723, and its 200 rounds are twice a blood amount of 100.
TEST_F(Fall, LandingDeadDrawsAPoolAroundTheTopLeftCorner) {
  const Sprite s = place(1, {.x = 300, .y = 703, .state = Falling, .ticks = 1});
  scriptStillStrokes();
  random.expect(4, 0);
  for (std::uint32_t g = 1; g <= 200; ++g) {
    // Every round starts with a draw of 95 for the shade and one of 3 for the pen width, including
    // rounds that only set pixels. The values follow g so that a round can be recognised in the
    // results.
    random.expect(95, g % 95).expect(3, g % 3);
    if (g % 8 == 0) random.expectJitter(18, 1, 17).expectJitter(45, -1, 44);
    // Two pixels a round, each with its vertical offset drawn before the horizontal one and each
    // with its own pair of ranges.
    random.expectJitter(28, -1, g % 28).expectJitter(65, 1, 64);
    random.expectJitter(38, 0, 5).expectJitter(85, -1, 84);
  }
  stepMosquito(swarm, field, 1);
  ASSERT_EQ(port.top(s), 723);
  EXPECT_EQ(swarm.state[1], Dead);
  EXPECT_EQ(swarm.ticks[1], 0);
  EXPECT_EQ(linesStartingWith(port, "pen style"), (Lines{"pen style dot", "pen style dash"}));

  const auto pixels = port.wallOps(testing::WallOp::pixel);
  ASSERT_EQ(pixels.size(), 400u);
  // Round 1: 300 + 64 = 364 across and 723 - 1 = 722 down. Pixels are pure red whatever shade the
  // round drew.
  EXPECT_EQ(pixels[0], (testing::WallOp{testing::WallOp::pixel, 364, 722, pureRed, 1, PenStyle::dash}));
  EXPECT_EQ(pixels[1], (testing::WallOp{testing::WallOp::pixel, 216, 723, pureRed, 1, PenStyle::dash}));
  // Index 52 is the first pixel of round 27, where g % 28 is 27, the largest vertical offset
  // jitter(28) can give.
  EXPECT_EQ(pixels[2 * 26].y, 723 - 27);

  // Every eighth round strokes from the centre; the trail's one move and five lines come first.
  const auto starts = port.wallOps(testing::WallOp::moveTo);
  const auto lines = port.wallOps(testing::WallOp::lineTo);
  ASSERT_EQ(starts.size(), 1u + 25u);
  ASSERT_EQ(lines.size(), 5u + 25u);
  // Round 8 is the first with a stroke. It starts at the middle of the 32-pixel sprite, 300 + 16
  // and 723 + 16, in red 255 - 8 = 247 with width 8 % 3 = 2. Its end is measured from the top left
  // corner instead: 300 - 44 = 256 and 723 + 17 = 740.
  EXPECT_EQ(starts[1], (testing::WallOp{testing::WallOp::moveTo, 316, 739, Rgb{247, 0, 0}, 2, PenStyle::dash}));
  EXPECT_EQ(lines[5], (testing::WallOp{testing::WallOp::lineTo, 256, 740, Rgb{247, 0, 0}, 2, PenStyle::dash}));
  // The last stroke belongs to round 200, whose shade draw is 200 % 95 = 10, so its red is 245.
  EXPECT_EQ(starts[25].color, (Rgb{255 - 200 % 95, 0, 0}));
}

// Doubling wraps at 65536: 32800 gives 65600 - 65536 = 64 rounds, and 32768 gives exactly 0, the
// same as no blood at all.
TEST_F(Fall, ThePoolCountsTwiceTheBloodAsAnUnsigned16BitNumber) {
  struct Case {
    std::int32_t bloodAmount;
    std::size_t rounds;
  };
  for (const Case c : {Case{100, 200}, Case{32800, 64}, Case{32768, 0}, Case{0, 0}}) {
    SCOPED_TRACE(c.bloodAmount);
    port.wall.clear();
    swarm.bloodAmount = c.bloodAmount;
    // Only the number of rounds matters here, so the draws are left unscripted and all return 0.
    random.allowAnyAsZero();
    behaviour::drawPool(swarm, field, named::i1);
    EXPECT_EQ(port.wallOps(testing::WallOp::pixel).size(), 2 * c.rounds);
    EXPECT_EQ(port.wallOps(testing::WallOp::lineTo).size(), c.rounds / 8);
  }
}

// Starts each test with a splat waiting to be baked. Its sprite stands at 400, 300, away from the
// falling mosquitoes, so the draw positions tell whose place was used.
class Splat : public SwarmTest {
 protected:
  void SetUp() override {
    port.sprite(named::pyatno).left = 400;
    port.sprite(named::pyatno).top = 300;
    port.sprite(named::pyatno).visible = true;
    swarm.stainPending = true;
  }
};

// Ticks 2 on entry makes this the third tick. The splat sprite is hidden, then its bitmap is
// stamped at the four corners 20 pixels off and last at 400, 300 itself. All this comes before the
// mosquito moves by 30.
TEST_F(Splat, IsBakedOnTheThirdFallingTickWhereTheSplatSpriteStood) {
  place(1, {.x = 100, .y = 100, .state = Falling, .ticks = 2});
  scriptStillStrokes();
  stepMosquito(swarm, field, 1);
  // Nine entries cover the bake and the two moves, leaving out the trail that follows.
  const Lines head(port.log.begin(), port.log.begin() + 9);
  EXPECT_EQ(head, (Lines{"visible pyatno false", "bitmap pyatno.bmp ok", "draw 380 280", "draw 380 320",
                         "draw 420 280", "draw 420 320", "draw 400 300", "left m1 100", "top m1 130"}));
  EXPECT_FALSE(swarm.stainPending);
  EXPECT_FALSE(port.at(named::pyatno).visible);
}

TEST_F(Splat, IsNotBakedOnOtherFallingTicks) {
  // The neighbours of the baking count, 2. The splat stays pending through both cases, so it needs
  // no setting up again.
  for (const std::uint8_t ticks : {std::uint8_t{1}, std::uint8_t{3}}) {
    SCOPED_TRACE(int(ticks));
    swarm.mosquitoCount = 0;
    place(1, {.x = 100, .y = 100, .state = Falling, .ticks = ticks});
    scriptStillStrokes();
    stepMosquito(swarm, field, 1);
    EXPECT_TRUE(swarm.stainPending);
    EXPECT_TRUE(linesStartingWith(port, "bitmap").empty());
    EXPECT_TRUE(port.at(named::pyatno).visible);
  }
}

// The pending flag belongs to the swarm, not to the mosquito that left the splat. Mosquito 1 is
// stepped before mosquito 2, so a splat left by the first can be baked by the second within the
// same timer tick.
TEST_F(Splat, IsBakedByAnotherFallingMosquitoThatReachesItsThirdTickFirst) {
  // Cleared so that only the release can make the splat pending.
  swarm.stainPending = false;
  const Sprite released = place(1, {.x = 500, .y = 200, .state = Stuck, .ticks = 49});
  place(2, {.x = 100, .y = 100, .state = Falling, .ticks = 2});
  random.expect(50, 0);  // mosquito 1 is released and leaves the splat pending
  scriptStillStrokes();  // mosquito 2, on its third falling tick, bakes it
  Timer1Timer(swarm, field);
  EXPECT_EQ(swarm.state[1], Falling);
  EXPECT_EQ(port.at(released).picture, "i3");
  EXPECT_FALSE(swarm.stainPending);
  EXPECT_EQ(linesStartingWith(port, "draw"),
            (Lines{"draw 380 280", "draw 380 320", "draw 420 280", "draw 420 320", "draw 400 300"}));

  // The released mosquito's own third tick, two ticks later, finds nothing to bake.
  for (int tick = 1; tick <= 3; ++tick) {
    if (tick == 1) random.expect(4, 0);  // its drift
    // One set of strokes for each falling mosquito, mosquito 1 first; on the first pass its drift
    // draw comes before them.
    scriptStillStrokes();
    scriptStillStrokes();
    Timer1Timer(swarm, field);
  }
  EXPECT_EQ(swarm.ticks[1], 3);
  // Three falling ticks from 200: 10 + 20 + 30 brings it to 260.
  EXPECT_EQ(port.top(released), 260);
  EXPECT_EQ(linesStartingWith(port, "bitmap").size(), 1u);
}

// The flag is cleared even when loading fails, so the file is tried once and not at every later
// fall. The same step still moves, strokes and lands: 700 + 30 = 730 is inside the band.
TEST_F(Splat, AMissingSplatFileClearsThePendingSplatAndTheFallGoesOn) {
  port.failingFiles.insert("pyatno.bmp");
  const Sprite s = place(1, {.x = 100, .y = 700, .state = Falling, .ticks = 2});
  place(2, {.x = 600, .y = 100, .state = Falling, .ticks = 2});
  scriptStillStrokes();
  random.expect(4, 1);
  stepMosquito(swarm, field, 1);
  EXPECT_FALSE(swarm.stainPending);
  EXPECT_TRUE(port.wallOps(testing::WallOp::bitmap).empty());
  EXPECT_EQ(linesStartingWith(port, "bitmap"), (Lines{"bitmap pyatno.bmp failed"}));
  EXPECT_EQ(port.top(s), 730);
  EXPECT_EQ(port.wallOps(testing::WallOp::lineTo).size(), 5u);
  EXPECT_EQ(swarm.state[1], Climbing);

  // A later fall does not try again.
  scriptStillStrokes();
  // Mosquito 2 is also on its third tick, so it would load the file again if the flag were still
  // set.
  stepMosquito(swarm, field, 2);
  EXPECT_EQ(linesStartingWith(port, "bitmap").size(), 1u);
  EXPECT_EQ(swarm.ticks[2], 3);
}

}  // namespace
}  // namespace tarvosh
