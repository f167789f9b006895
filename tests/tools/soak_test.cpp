// A long headless game: 100 mosquitoes, 100,000 rounds, swats and banners; the state stays valid, memory flat.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "tools/replay/session.h"

namespace tarvosh::replay {
namespace {

constexpr int rounds = 100'000;
constexpr int swatEvery = 37;
constexpr int bannerEvery = 1'000;
constexpr int memoryBaselineRound = 10'000;
constexpr long memorySlackBytes = 5L * 1024 * 1024;

long residentBytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0;
  long resident = 0;
  statm >> pages >> resident;
  return resident * sysconf(_SC_PAGESIZE);
}

// The first broken rule of a valid game, or an empty text.
std::string brokenRule(const Swarm& swarm, const window::PlayModel& model) {
  if (swarm.mosquitoCount != 100) return "mosquitoCount changed";
  if (swarm.bloodAmount != 100) return "bloodAmount changed";
  // After a tick the swing is either running at frames 1..3 or idle (done, or never swung).
  if (swarm.swatAnimating != (swarm.swatFrame >= 1 && swarm.swatFrame <= 3)) return "swing and swatFrame disagree";
  const bool idle = swarm.swatFrame == swingDone || swarm.swatFrame == neverSwung;
  if (!swarm.swatAnimating && !idle) return "idle swatFrame out of range";
  if (model.timerEnabled(Timer::Timer2) != model.visible(named::StaticText1)) return "banner shown without its timer";
  if (swarm.bannerHold < 0 || swarm.bannerHold > 30 + model.screenWidth() / 49 + 2) return "bannerHold out of range";
  const int w = model.screenWidth();
  const int h = model.screenHeight();
  for (int n = 1; n <= swarm.mosquitoCount; ++n) {
    const std::string who = "mosquito " + std::to_string(n) + ": ";
    const Sprite s = swarm.sprite[n];
    if (s != firstMosquitoSprite + n - 1) return who + "sprite handle changed";
    if (model.width(s) != 32 || model.height(s) != 32) return who + "not 32 x 32";
    const int left = model.left(s);
    const int top = model.top(s);
    if (left < -1000 || left > w + 1000 || top < -1000 || top > h + 1000) return who + "far off the screen";
    if (swarm.dirX[n] > 1 || swarm.dirY[n] > 1 || swarm.flap[n] > 1) return who + "a flag is neither 0 nor 1";
    const int ticks = swarm.ticks[n];
    switch (swarm.state[n]) {
      case Flying: if (ticks > 52) return who + "flying ticks past 52"; break;
      case Falling: if (ticks > 30) return who + "still falling after 30 ticks"; break;
      case Climbing: break;  // ticks may wrap during a long climb
      case Dead: if (ticks != 0) return who + "dead with ticks"; break;
      case Stuck: if (ticks > 50) return who + "stuck ticks past 50"; break;
      case Diving: if (ticks > 71) return who + "diving ticks past 71"; break;
      default: return who + "state " + std::to_string(swarm.state[n]) + " is not 0..5";
    }
  }
  return {};
}

// A hit leaves a mosquito Falling or Stuck with ticks 0, which no round leaves behind.
int justHit(const Swarm& swarm) {
  int hit = 0;
  for (int n = 1; n <= swarm.mosquitoCount; ++n) {
    hit += (swarm.state[n] == Falling || swarm.state[n] == Stuck) && swarm.ticks[n] == 0 ? 1 : 0;
  }
  return hit;
}

TEST(Soak, HundredThousandRoundsWithSwatsAndBanners) {
  Scenario setUp;
  setUp.count = 100;
  setUp.seed = 20240611;
  setUp.files = TARVOSH_PICTURE_DIR;
  Session session(setUp, nullptr);
  session.start();
  Generator points(37);
  points.seed();
  long baseline = 0;
  int swatterPresses = 0;
  int hits = 0;
  for (int round = 1; round <= rounds; ++round) {
    session.round();
    const auto broken = brokenRule(session.swarm(), session.model());
    ASSERT_EQ(broken, "") << "after round " << round;
    if (round % swatEvery == 0) {
      session.move(static_cast<int>(points.below(1920)), static_cast<int>(points.below(1080)));
      if (session.press(PointerButton::left).isSwatter()) ++swatterPresses;
      hits += justHit(session.swarm());
      session.release(PointerButton::left);
    }
    if (round % bannerEvery == 0) session.button1();
    ASSERT_EQ(session.takeFailures(), std::vector<std::string>{}) << "after round " << round;
    if (round == memoryBaselineRound) baseline = residentBytes();
  }
  const long end = residentBytes();
  EXPECT_LE(end - baseline, memorySlackBytes) << "resident " << baseline << " bytes after "
                                              << memoryBaselineRound << " rounds, " << end << " at the end";
  // The soak tests swats only if presses reached the swatter and caught mosquitoes.
  EXPECT_GT(swatterPresses, rounds / swatEvery / 2);
  EXPECT_GT(hits, 0);
  std::printf("%d presses, %d on the swatter, %d mosquitoes hit; resident %ld KiB after %d rounds, %ld KiB after %d\n",
              rounds / swatEvery, swatterPresses, hits, baseline / 1024, memoryBaselineRound, end / 1024, rounds);
}

}  // namespace
}  // namespace tarvosh::replay
