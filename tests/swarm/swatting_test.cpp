// Which mosquitoes a press catches, what each hit does to them, and that a broken picture file spoils no press.
#include "swarm/swatting.h"

#include <gtest/gtest.h>

#include <deque>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/fake_port.h"
#include "tests/support/scripted_random.h"

namespace tarvosh {
namespace {

using testing::FakePort;
using testing::ScriptedRandom;

// The swatter's box spans x 100..145 and y 200..380.
constexpr int swatterLeft = 100;
constexpr int swatterTop = 200;

Sprite addMosquito(FakePort& port, Swarm& swarm, int left, int top, MosquitoState state = Flying,
                   int size = 32) {
  // Mosquitoes are numbered from 1 in the order they are added, which is also the order a press
  // goes through them. The 77 ticks and the picture i1 are marks: a test can tell a reset counter
  // or a new picture from an untouched one. The caller must not add more than swarmCapacity.
  const Sprite s = port.createSprite();
  auto& sprite = port.sprite(s);
  sprite.left = left;
  sprite.top = top;
  sprite.width = size;
  sprite.height = size;
  sprite.picture = "i1";
  const int n = ++swarm.mosquitoCount;
  swarm.sprite[n] = s;
  swarm.state[n] = state;
  swarm.ticks[n] = 77;
  return s;
}

// Only the position is set here; the width of 45 and height of 180 come from the fake port's own
// hlop sprite.
void placeSwatter(FakePort& port) {
  port.sprite(named::hlop).left = swatterLeft;
  port.sprite(named::hlop).top = swatterTop;
}

// With bloodAmount 0 a splash draws nothing, so a hit makes exactly two draws: strength, then looks.
class SwatWithoutBlood : public ::testing::Test {
 protected:
  SwatWithoutBlood() {
    placeSwatter(port);
    // Any value but 0 would do: a press sets the frame to 0, and the tests need to see that
    // change.
    swarm.swatFrame = 32;
  }
  void press() {
    // Clearing first lets each case count only the calls of its own press, although the port and
    // its sprites live on through the whole test.
    port.log.clear();
    hlopMouseDown(swarm, field);
  }

  FakePort port;
  ScriptedRandom random;
  Field field{port, random};
  Swarm swarm;
};

struct HitCase {
  const char* what;
  int left;
  int top;
  int size;
  bool hit;
};

// The bottom-right corner is left plus size and top plus size. A mosquito at (69, 169) with size
// 32 has it at (101, 201), just inside, while one at (68, 300) has it at x 100, on the edge, and
// escapes. Each corner must satisfy both axes by itself, so a box that covers the swatter is not
// caught.
TEST_F(SwatWithoutBlood, OnlyTheTopLeftOrBottomRightCornerStrictlyInsideCatches) {
  const HitCase cases[] = {
      {"both corners inside", 105, 250, 32, true},
      {"top-left just inside the top-left corner", 101, 361, 32, true},
      {"top-left just inside the bottom-right corner", 144, 379, 32, true},
      {"top-left on the left edge", 100, 361, 32, false},
      {"top-left on the right edge", 145, 300, 32, false},
      {"top-left on the top edge", 130, 200, 32, false},
      {"top-left on the bottom edge", 120, 380, 32, false},
      {"top-left just outside to the right", 146, 300, 32, false},
      {"bottom-right just inside the top-left corner", 69, 169, 32, true},
      {"bottom-right just inside the bottom-right corner", 94, 329, 50, true},
      {"bottom-right on the left edge", 68, 300, 32, false},
      {"bottom-right on the right edge", 113, 180, 32, false},
      {"bottom-right on the top edge", 80, 168, 32, false},
      {"bottom-right on the bottom edge", 80, 348, 32, false},
      {"bottom-right just outside above", 80, 167, 32, false},
      {"only the top-right corner inside", 80, 360, 32, false},
      {"only the bottom-left corner inside", 130, 180, 32, false},
      {"covers the whole swatter, no corner inside", 50, 150, 400, false},
      {"far away", 700, 500, 32, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The fixture is built once per test, not per case, so the swarm is reset here. That also
    // returns the count to 0, and the next mosquito added is number 1 again.
    Swarm fresh;
    swarm = fresh;
    swarm.swatFrame = 32;
    addMosquito(port, swarm, c.left, c.top, Flying, c.size);
    // A hit uses exactly two draws, and a look of 5 leaves the mosquito falling with its old
    // picture. A miss gets no script because it must not draw at all.
    if (c.hit) random.expect(4, 0).expect(7, 5);
    press();
    EXPECT_EQ(random.remaining(), 0u);
    EXPECT_EQ(swarm.state[1], c.hit ? Falling : Flying);
    EXPECT_EQ(swarm.ticks[1], c.hit ? 0 : 77);
    // The splash sets its dashed pen even when it has no strokes, so this entry shows that it was
    // called.
    EXPECT_EQ(port.callsStartingWith("pen style dash").size(), c.hit ? 1u : 0u);
    EXPECT_EQ(swarm.swatFrame, 0);
  }
}

TEST_F(SwatWithoutBlood, EveryStateIsHitAndOnlyAFlyingOneCountsAsFlying) {
  for (MosquitoState state : {Flying, Falling, Climbing, Dead, Stuck, Diving}) {
    SCOPED_TRACE(static_cast<int>(state));
    Swarm fresh;
    swarm = fresh;
    // The flag starts as the opposite of the expected result, so the test passes only if the press
    // really writes it, in both directions.
    swarm.lastHitWasFlying = state != Flying;
    addMosquito(port, swarm, 105, 250, state);
    random.expect(4, 2).expect(7, 6);
    press();
    // Even a mosquito that was Dead or Stuck starts to fall afresh, with its tick counter back at
    // 0.
    EXPECT_EQ(swarm.state[1], Falling);
    EXPECT_EQ(swarm.ticks[1], 0);
    EXPECT_EQ(swarm.lastHitWasFlying, state == Flying);
  }
}

// One draw below 7 picks among three outcomes: 0 squashes the mosquito, leaves it Stuck and shows
// the splat; 1 to 3 squash it and let it fall; 4 to 6 only let it fall.
struct LookCase {
  std::uint32_t draw;
  MosquitoState state;
  bool squashed;
  bool splat;
};

TEST_F(SwatWithoutBlood, TheDrawOfSevenDecidesStuckSquashedOrUnchanged) {
  const LookCase cases[] = {
      {0, Stuck, true, true},     {1, Falling, true, false},  {2, Falling, true, false},
      {3, Falling, true, false},  {4, Falling, false, false}, {5, Falling, false, false},
      {6, Falling, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.draw);
    Swarm fresh;
    swarm = fresh;
    // The first case leaves the splat visible and the port is shared by all cases, so it must be
    // hidden again or the later ones would see it.
    port.sprite(named::pyatno).visible = false;
    const Sprite s = addMosquito(port, swarm, 105, 250);
    random.expect(4, 0).expect(7, c.draw);
    press();
    EXPECT_EQ(swarm.state[1], c.state);
    EXPECT_EQ(port.at(s).picture, c.squashed ? "killed.ico" : "i1");
    EXPECT_EQ(port.at(named::pyatno).visible, c.splat);
    EXPECT_EQ(port.callsStartingWith("left pyatno").size(), c.splat ? 1u : 0u);
    // The mosquito was flying in every case, yet getting stuck clears the flag; that is why it is
    // the opposite of the splat.
    EXPECT_EQ(swarm.lastHitWasFlying, !c.splat);
  }
}

TEST_F(SwatWithoutBlood, APressThatCatchesNothingOnlyRestartsTheSwing) {
  for (int count : {0, 2}) {
    SCOPED_TRACE(count);
    Swarm fresh;
    swarm = fresh;
    swarm.swatFrame = 32;
    for (int n = 0; n < count; ++n) addMosquito(port, swarm, 600 + 40 * n, 500);
    press();
    EXPECT_EQ(swarm.swatFrame, 0);
    EXPECT_EQ(random.draws, 0);
    // The streamed message is evaluated only when the check fails, so front() is never called on
    // an empty log.
    EXPECT_TRUE(port.log.empty()) << port.log.front();
  }
}

TEST_F(SwatWithoutBlood, ACountAboveTheTablesStopsAtMosquitoHundred) {
  // The swatter sits over the holder i1 at (0, 0), the sprite a zeroed entry past the tables would name.
  port.sprite(named::hlop).left = -5;
  port.sprite(named::hlop).top = -5;
  // All start far from the swatter, then number 100 alone is moved to (2, 2), inside a box that
  // now spans x -5..40 and y -5..175.
  for (int n = 1; n <= swarmCapacity; ++n) addMosquito(port, swarm, 600, 500);
  port.sprite(swarm.sprite[100]).left = 2;
  port.sprite(swarm.sprite[100]).top = 2;
  // The tables hold 100 mosquitoes, so entries 101 to 255 do not exist. Reading on would reach the
  // holder under the swatter and make further draws, which the count of two below rules out.
  swarm.mosquitoCount = 255;
  random.expect(4, 0).expect(7, 5);
  press();
  EXPECT_EQ(random.remaining(), 0u);
  EXPECT_EQ(random.draws, 2);
  EXPECT_EQ(swarm.state[100], Falling);
  EXPECT_EQ(swarm.swatFrame, 0);
}

// The swat's own draws, strength below(4) and looks below(7), follow a script; the splash's scatter
// comes from a seeded generator. No bound of a splash of 300 to 600 strokes is 4 or 7.
class SwatChoices final : public Random {
 public:
  // The script lists pairs of bound and result in the order the press asks for them. It works only
  // while no splash draw has the bound 4 or 7: a splash of 32 strokes, for example, would draw its
  // line ends below 32 / 8 = 4 and take entries meant for the swat.
  SwatChoices(std::initializer_list<std::pair<std::uint32_t, std::uint32_t>> script) : script_(script) {}
  // Seeding does nothing, so the scatter generator keeps its fixed seed and each run repeats.
  void seed() override {}
  std::uint32_t below(std::uint32_t n) override {
    if (n != 4 && n != 7) return scatter_.below(n);
    // An exhausted script is reported as a failure and answered with 0, because front() on an
    // empty deque is undefined.
    if (script_.empty()) {
      ADD_FAILURE() << "unscripted swat draw below(" << n << ")";
      return 0;
    }
    const auto [bound, v] = script_.front();
    // The entry is used up even if its bound turns out wrong; the mismatch is reported and the
    // press goes on.
    script_.pop_front();
    EXPECT_EQ(n, bound);
    return v;
  }
  std::size_t remaining() const { return script_.size(); }

 private:
  std::deque<std::pair<std::uint32_t, std::uint32_t>> script_;
  Generator scatter_{11};
};

// One splash as the log shows it: from its dashed pen to the next splash's.
struct Splash {
  int pixels = 0;
  std::vector<std::string> moves;
};

std::vector<Splash> splashesIn(const std::vector<std::string>& log) {
  std::vector<Splash> out;
  for (const auto& line : log) {
    // The splash sets this pen style once, before its strokes, so the entry marks where a new one
    // begins.
    if (line == "pen style dash") out.emplace_back();
    // Entries before the first splash belong to none, and back() must not be called on an empty
    // vector.
    if (out.empty()) continue;
    if (line.rfind("pixel", 0) == 0) ++out.back().pixels;
    if (line.rfind("moveto", 0) == 0) out.back().moves.push_back(line);
  }
  return out;
}

class SwatWithBlood : public ::testing::Test {
 protected:
  SwatWithBlood() {
    placeSwatter(port);
    swarm.bloodAmount = 100;
    swarm.swatFrame = 32;
  }
  void press(SwatChoices& choices) {
    // The field is built for each press because every case brings its own script, while port and
    // swarm stay with the fixture.
    Field field{port, choices};
    port.log.clear();
    hlopMouseDown(swarm, field);
  }

  FakePort port;
  Swarm swarm;
};

// firstLook belongs to mosquito 1; lastState and lastLook belong to mosquito 4. Mosquito 3 is the
// same in every case: Dead, with a look of 5.
struct SeveralCase {
  const char* what;
  MosquitoState lastState;
  std::uint32_t firstLook;
  std::uint32_t lastLook;
  bool lastHitWasFlying;
};

// The swarm has a single flag that every hit overwrites, so only the last mosquito caught counts.
// In the fourth case mosquito 1 gets stuck and mosquito 3 was not flying, yet the flag ends true
// because of mosquito 4.
TEST_F(SwatWithBlood, SeveralHitsSplashInOrderAndTheLastHitDecidesTheFlag) {
  const SeveralCase cases[] = {
      {"last hit flying and not stuck", Flying, 5, 5, true},
      {"last hit flying but stuck", Flying, 5, 0, false},
      {"last hit climbing", Climbing, 5, 5, false},
      {"an earlier stuck hit does not outlast a later flying one", Flying, 0, 4, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Swarm fresh;
    swarm = fresh;
    swarm.bloodAmount = 100;
    addMosquito(port, swarm, 101, 201, Flying);
    addMosquito(port, swarm, 400, 400, Flying);  // far from the swatter
    addMosquito(port, swarm, 101, 300, Dead);
    addMosquito(port, swarm, 110, 340, c.lastState);
    // Each hit takes its strength and then its looks before the next mosquito is handled. Mosquito
    // 2 is missed and has no pair here.
    SwatChoices choices{{4, 0}, {7, c.firstLook}, {4, 3}, {7, 5}, {4, 1}, {7, c.lastLook}};
    press(choices);
    EXPECT_EQ(choices.remaining(), 0u);

    const auto splashes = splashesIn(port.log);
    // This has to stop the test on a mismatch, since the loop below indexes three splashes.
    ASSERT_EQ(splashes.size(), 3u);
    // Strengths 0, 3, 1 give 600, 300 and 500 strokes: two dots each and a line every eighth.
    const struct {
      int pixels;
      std::size_t lines;
      std::string centre;
    } expected[] = {{1200, 75, "moveto 117 217"}, {600, 37, "moveto 117 316"}, {1000, 62, "moveto 126 356"}};
    for (int k = 0; k < 3; ++k) {
      EXPECT_EQ(splashes[k].pixels, expected[k].pixels) << "splash " << k;
      ASSERT_EQ(splashes[k].moves.size(), expected[k].lines) << "splash " << k;
      // Each centre is the corner plus half of 32: mosquito 1 at (101, 201) gives (117, 217), and
      // mosquito 4 at (110, 340) gives (126, 356).
      for (const auto& move : splashes[k].moves) EXPECT_EQ(move, expected[k].centre);
    }
    EXPECT_EQ(swarm.state[2], Flying);
    EXPECT_EQ(swarm.state[3], Falling);
    // The value every one of these falls reads when it begins on the next tick.
    EXPECT_EQ(swarm.lastHitWasFlying, c.lastHitWasFlying);
    EXPECT_EQ(swarm.swatFrame, 0);
  }
}

TEST_F(SwatWithBlood, TheSplashUsesTheOldBoxAndTheSplatTheBoxAfterTheIconLoaded) {
  // A 40 x 40 mosquito becomes 32 x 32 with the squashed icon.
  const Sprite s = addMosquito(port, swarm, 105, 250, Flying, 40);
  SwatChoices choices{{4, 2}, {7, 0}};
  press(choices);
  const auto splashes = splashesIn(port.log);
  ASSERT_EQ(splashes.size(), 1u);
  ASSERT_FALSE(splashes[0].moves.empty());
  // The splash runs before the icon is loaded, so it still sees the 40 x 40 box: 105 + 20 = 125
  // and 250 + 20 = 270.
  EXPECT_EQ(splashes[0].moves.front(), "moveto 125 270");
  EXPECT_EQ(port.at(s).width, 32);
  // Centre (121, 266) of the 32 x 32 box, less half of the 82 x 89 splat.
  EXPECT_EQ(port.at(named::pyatno).left, 121 - 41);
  // Half of 89 is rounded down to 44, so the splat's top is 222.
  EXPECT_EQ(port.at(named::pyatno).top, 266 - 44);
  EXPECT_TRUE(port.at(named::pyatno).visible);
  EXPECT_EQ(swarm.state[1], Stuck);
}

TEST_F(SwatWithBlood, AnUnreadableSquashedPictureSpoilsNothingElseOfThePress) {
  port.failingFiles.insert("killed.ico");
  const Sprite stuck = addMosquito(port, swarm, 101, 201, Flying, 40);
  const Sprite squashed = addMosquito(port, swarm, 101, 260);
  addMosquito(port, swarm, 101, 320);
  // The looks are 0, 2 and 4: stuck, squashed and unchanged. Only the first two ask for the
  // picture.
  SwatChoices choices{{4, 0}, {7, 0}, {4, 1}, {7, 2}, {4, 2}, {7, 4}};
  press(choices);

  EXPECT_EQ(choices.remaining(), 0u);
  // The second attempt shows that the first failure did not end the press or stop later mosquitoes
  // from trying to load the file.
  EXPECT_EQ(port.callsStartingWith("load").size(), 2u);
  EXPECT_EQ(port.at(stuck).picture, "i1");
  EXPECT_EQ(port.at(squashed).picture, "i1");
  EXPECT_EQ(swarm.state[1], Stuck);
  // The splat is centred on the box the mosquito kept, 40 x 40.
  EXPECT_EQ(port.at(named::pyatno).left, 101 + 20 - 41);
  EXPECT_EQ(port.at(named::pyatno).top, 201 + 20 - 44);
  EXPECT_TRUE(port.at(named::pyatno).visible);
  EXPECT_EQ(swarm.state[2], Falling);
  EXPECT_EQ(swarm.state[3], Falling);
  EXPECT_EQ(splashesIn(port.log).size(), 3u);
  // The last mosquito was flying and did not get stuck, so the flag is true although the first hit
  // had cleared it.
  EXPECT_TRUE(swarm.lastHitWasFlying);
  EXPECT_EQ(swarm.swatFrame, 0);
}

}  // namespace
}  // namespace tarvosh
