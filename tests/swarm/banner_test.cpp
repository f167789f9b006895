// The banner's set-up, its path tick by tick on two screen widths, its rest, its restart, and mosquito 1's dive.
#include "swarm/banner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/fake_port.h"
#include "tests/support/scripted_random.h"

namespace tarvosh {
namespace {

using testing::FakePort;
using testing::ScriptedRandom;

// The fake label is 12 px a character; "Папа сидел и пил чай." has 21, so it is 252 wide and starts
// at -253. The banner draws nothing at random: the empty script fails any draw.
class Banner : public ::testing::Test {
 protected:
  int labelLeft() const { return port.at(named::StaticText1).left; }
  bool labelVisible() const { return port.at(named::StaticText1).visible; }

  // Ticks while Timer2 runs (at most limit), recording Left after each tick.
  std::vector<int> runToTheEnd(int limit = 200) {
    std::vector<int> lefts;
    while (port.timer2Enabled && static_cast<int>(lefts.size()) < limit) {
      Timer2Timer(swarm, field);
      lefts.push_back(labelLeft());
    }
    return lefts;
  }

  FakePort port;
  ScriptedRandom random;
  Field field{port, random};
  Swarm swarm;
};

TEST_F(Banner, Button1SetsTheLabelUpInOrderWithTheWidthOfItsNewCaption) {
  swarm.bannerHold = 17;
  Button1Click(swarm, field);
  EXPECT_EQ(port.log, (std::vector<std::string>{
                          "timer2 interval 1", "font size 30", "font color 128,128,0",
                          "caption Папа сидел и пил чай.", "top StaticText1 50", "left StaticText1 -253",
                          "visible StaticText1 true", "timer2 enabled"}));
  EXPECT_EQ(swarm.bannerHold, 0);
}

struct PathCase {
  int screenWidth;
  std::vector<int> slideIn;   // Left after each tick until it is at or past the centre position
  int rest;                   // where it waits 29 ticks
  std::vector<int> slideOut;  // Left after each later tick; the last one is past the screen
};

// Worked by hand. 1920: centre 960 - 126 - 10 = 824; -253 + 22 x 49 = 825 is the first Left at or
// past it; after the rest it moves on from 825 until 1903 + 49 = 1952 > 1920.
// 800: centre 400 - 126 - 10 = 264; 237 is short of it, 286 is past; out until 776 + 49 = 825 > 800.
// 1021: centre 510 - 126 - 10 = 374, reached at 384; a Left of exactly 1021 is still on screen, 1070 is not.
// 746: centre 373 - 126 - 10 = 237, which the slide lands on exactly, and rests there.
const PathCase paths[] = {
    {1920,
     {-204, -155, -106, -57, -8, 41, 90, 139, 188, 237, 286, 335, 384, 433, 482, 531, 580, 629, 678, 727, 776, 825},
     825,
     {874, 923, 972, 1021, 1070, 1119, 1168, 1217, 1266, 1315, 1364, 1413, 1462, 1511, 1560, 1609, 1658, 1707,
      1756, 1805, 1854, 1903, 1952}},
    {800,
     {-204, -155, -106, -57, -8, 41, 90, 139, 188, 237, 286},
     286,
     {335, 384, 433, 482, 531, 580, 629, 678, 727, 776, 825}},
    {1021,
     {-204, -155, -106, -57, -8, 41, 90, 139, 188, 237, 286, 335, 384},
     384,
     {433, 482, 531, 580, 629, 678, 727, 776, 825, 874, 923, 972, 1021, 1070}},
    {746,
     {-204, -155, -106, -57, -8, 41, 90, 139, 188, 237},
     237,
     {286, 335, 384, 433, 482, 531, 580, 629, 678, 727, 776}},
};

std::vector<int> wholePath(const PathCase& c) {
  std::vector<int> all = c.slideIn;
  all.insert(all.end(), 29, c.rest);
  all.insert(all.end(), c.slideOut.begin(), c.slideOut.end());
  return all;
}

TEST_F(Banner, SlidesInRestsTwentyNineTicksAndLeavesPastTheRightEdge) {
  for (const auto& c : paths) {
    SCOPED_TRACE(c.screenWidth);
    port.screenW = c.screenWidth;
    port.log.clear();
    Button1Click(swarm, field);
    std::vector<bool> shown;
    std::vector<int> lefts;
    while (port.timer2Enabled && lefts.size() < 200) {
      Timer2Timer(swarm, field);
      lefts.push_back(labelLeft());
      shown.push_back(labelVisible());
    }
    EXPECT_EQ(lefts, wholePath(c));
    ASSERT_FALSE(shown.empty());
    EXPECT_FALSE(shown.back());
    EXPECT_EQ(std::count(shown.begin(), shown.end(), false), 1);
    EXPECT_EQ(port.callsStartingWith("timer2 disabled").size(), 1u);
  }
}

TEST_F(Banner, APressRestartsItFromTheLeftWhileRestingAndAfterItHasGone) {
  port.screenW = 800;
  Button1Click(swarm, field);
  for (int t = 0; t < 11 + 8; ++t) Timer2Timer(swarm, field);
  ASSERT_EQ(labelLeft(), 286);
  ASSERT_EQ(swarm.bannerHold, 8);

  Button1Click(swarm, field);
  EXPECT_EQ(labelLeft(), -253);
  EXPECT_EQ(swarm.bannerHold, 0);
  // A hold that did not restart would cut the rest short.
  EXPECT_EQ(runToTheEnd(), wholePath(paths[1]));

  ASSERT_FALSE(labelVisible());
  Button1Click(swarm, field);
  EXPECT_TRUE(labelVisible());
  EXPECT_TRUE(port.timer2Enabled);
  EXPECT_EQ(runToTheEnd(), wholePath(paths[1]));
}

TEST_F(Banner, MosquitoOneDivesWhateverItWasDoingEvenWithNoSwarm) {
  for (int count : {0, 1}) {
    for (MosquitoState state : {Flying, Falling, Climbing, Dead, Stuck, Diving}) {
      SCOPED_TRACE(std::to_string(count) + " mosquitoes, state " + std::to_string(state));
      Swarm fresh;
      swarm = fresh;
      swarm.mosquitoCount = static_cast<std::uint8_t>(count);
      swarm.state[1] = state;
      swarm.ticks[1] = 40;
      swarm.stepX[1] = 9;
      port.log.clear();
      Button1Click(swarm, field);
      EXPECT_EQ(swarm.state[1], Diving);
      EXPECT_EQ(swarm.ticks[1], 0);
      EXPECT_EQ(swarm.stepX[1], 9);
      EXPECT_TRUE(port.callsStartingWith("left pyatno").empty());
      EXPECT_TRUE(port.callsStartingWith("visible pyatno").empty());
    }
  }
  EXPECT_EQ(random.draws, 0);
}

}  // namespace
}  // namespace tarvosh
