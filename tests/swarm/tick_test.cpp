// Timer1Timer: the swatter's swing, the wing-frame table, and each mosquito's frame then step.
#include <array>

#include "swarm/tick.h"
#include "tests/swarm/swarm_fixture.h"

namespace tarvosh {
namespace {

using Tick = SwarmTest;
using Lines = std::vector<std::string>;

TEST_F(Tick, TheSwingLoadsTheSwingPictureOnTheSecondTickAndTheRestPictureOnTheFourth) {
  struct After {
    std::int32_t swatFrame;
    bool animating;
    Lines loads;
  };
  // The log is not cleared between ticks, so each row lists every load so far. The fifth row
  // equals the fourth: at frame 4 the swing is over and nothing more is loaded.
  const std::array expected{
      After{1, true, {}},
      After{2, true, {"load hlop hlopushka2.bmp ok"}},
      After{3, true, {"load hlop hlopushka2.bmp ok"}},
      After{4, false, {"load hlop hlopushka2.bmp ok", "load hlop hlopushka.bmp ok"}},
      After{4, false, {"load hlop hlopushka2.bmp ok", "load hlop hlopushka.bmp ok"}},
  };
  swarm.swatFrame = 0;  // a swat has just happened; no mosquitoes
  for (std::size_t tick = 0; tick < expected.size(); ++tick) {
    SCOPED_TRACE(::testing::Message() << "tick " << tick + 1);
    Timer1Timer(swarm, field);
    EXPECT_EQ(swarm.swatFrame, expected[tick].swatFrame);
    EXPECT_EQ(swarm.swatAnimating, expected[tick].animating);
    EXPECT_EQ(port.callsStartingWith("load"), expected[tick].loads);
  }
  EXPECT_EQ(port.at(named::hlop).picture, "hlopushka.bmp");
}

TEST_F(Tick, WithoutASwatTheSwatterIsLeftAlone) {
  // The swing advances only from a frame below 4, so 32 stays as it is through all ten ticks.
  swarm.swatFrame = 32;
  for (int i = 0; i < 10; ++i) Timer1Timer(swarm, field);
  EXPECT_EQ(swarm.swatFrame, 32);
  EXPECT_TRUE(port.log.empty());
}

TEST_F(Tick, UnreadableSwatterPicturesLeaveItsPictureAndTheSwingAndTheMosquitoesGoOn) {
  port.failingFiles = {"hlopushka.bmp", "hlopushka2.bmp"};
  const Sprite s = place(1, {.x = 100, .y = 300, .stepX = 1});
  swarm.swatFrame = 0;
  for (int i = 0; i < 6; ++i) {
    // A flying mosquito draws once below 1000 on each tick; 0 would start a dive, so 1 keeps it
    // flying.
    random.expect(1000, 1);
    Timer1Timer(swarm, field);
  }
  // Four ticks bring the frame from 0 to 4 despite both failures. The other two ticks show that
  // neither file is tried again.
  EXPECT_EQ(swarm.swatFrame, 4);
  EXPECT_FALSE(swarm.swatAnimating);
  EXPECT_EQ(port.at(named::hlop).picture, "builtin");
  // Each picture is tried once per swing, not on every tick.
  EXPECT_EQ(port.callsStartingWith("load"), (Lines{"load hlop hlopushka2.bmp failed", "load hlop hlopushka.bmp failed"}));
  // Six steps of 1 from 100: the mosquito moved on every tick, including those on which a load
  // failed.
  EXPECT_EQ(port.left(s), 106);
}

TEST_F(Tick, ShowsEachMosquitosFrameJustBeforeItsStep) {
  place(1, {.x = 100, .y = 300, .stepX = 1});
  place(2, {.x = 200, .y = 300, .stepX = 1});
  random.expect(1000, 1).expect(1000, 1);
  Timer1Timer(swarm, field);
  // Each mosquito is finished, picture and then both coordinates, before the next one begins. The
  // top is written even though it did not change.
  EXPECT_EQ(port.log, (Lines{"picture m1 i1", "left m1 101", "top m1 300", "picture m2 i1", "left m2 201",
                             "top m2 300"}));
}

TEST_F(Tick, AFlyingMosquitoFlapsAndATurnContinuesTheAlternationInTheOtherPair) {
  // Reaches the right margin (1014) in its third step and turns; the fourth frame faces left.
  place(1, {.x = 1010, .y = 300, .dirX = 1, .stepX = 2});
  for (int i = 0; i < 5; ++i) {
    random.expect(1000, 1);
    Timer1Timer(swarm, field);
  }
  // Facing right it alternates i1 and i2, facing left i3 and i4. The fourth tick would have shown
  // i2, so after the turn it shows i4, the second of the other pair.
  EXPECT_EQ(port.callsStartingWith("picture m1"),
            (Lines{"picture m1 i1", "picture m1 i2", "picture m1 i1", "picture m1 i4", "picture m1 i3"}));
}

TEST_F(Tick, AClimbingMosquitoChangesFrameOnMultiplesOfThreeAndTheWrapBreaksTheSpacingOnce) {
  // Starting at 250 takes the eight-bit counter past 255 within ten ticks. Both 255 and the 0
  // after it divide by three, so two changes fall on neighbouring ticks before the usual gap
  // returns.
  place(1, {.x = 100, .y = 500, .state = Climbing, .ticks = 250});
  Lines frames;
  for (int i = 0; i < 10; ++i) {
    random.expect(2, 0).expect(4, 0);
    scriptStillStrokes();
    // Cleared each time so that the front entry is this tick's frame and not an earlier one.
    port.log.clear();
    Timer1Timer(swarm, field);
    const Lines shown = port.callsStartingWith("picture m1 ");
    // The prefix searched for is 11 characters long, so this keeps only the picture's name; a dash
    // stands for no change.
    frames.push_back(shown.empty() ? "-" : shown.front().substr(11));
  }
  // The counter the frame sees: 250 .. 255, 0 .. 3.
  EXPECT_EQ(frames, (Lines{"-", "-", "i5", "-", "-", "i6", "i5", "-", "-", "i6"}));
  // Ten ticks from 250 make 260, which wraps to 260 - 256 = 4.
  EXPECT_EQ(swarm.ticks[1], 4);
}

TEST_F(Tick, ADiveShowsTheFlyingFrameFirstAndItsOwnFrameOnTheNextEvenCount) {
  place(1, {.x = 300, .y = 300, .dirX = 1});
  // The frame is chosen before the step, so the tick that starts the dive has already shown the
  // flying picture.
  random.expect(1000, 0);                                   // tick 1: frame i1, then the dive starts
  random.expect(5, 0).expect(5, 0).expect(50, 0);           // tick 2: ticks 1, no frame
  random.expect(5, 0).expect(5, 0).expect(50, 0);           // tick 3: ticks 2, second diving frame
  for (int i = 0; i < 3; ++i) Timer1Timer(swarm, field);
  EXPECT_EQ(port.callsStartingWith("picture"), (Lines{"picture m1 i1", "picture m1 i8"}));
  EXPECT_EQ(swarm.state[1], Diving);
}

TEST_F(Tick, FallingDeadAndStuckMosquitoesKeepTheirPictures) {
  place(1, {.x = 100, .y = 100, .state = Falling, .ticks = 1});
  place(2, {.x = 200, .y = 740, .state = Dead});
  place(3, {.x = 300, .y = 100, .state = Stuck});
  // Only the falling mosquito uses these ten draws; the Dead and Stuck ones need none.
  scriptStillStrokes();
  Timer1Timer(swarm, field);
  EXPECT_TRUE(port.callsStartingWith("picture").empty());
  // A Stuck mosquito still counts its ticks even though its picture stays the same.
  EXPECT_EQ(swarm.ticks[3], 1);
}

}  // namespace
}  // namespace tarvosh
