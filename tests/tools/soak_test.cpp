// A long headless game: 100 mosquitoes, 100,000 rounds, swats and banners; the state stays valid, memory flat.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "tools/replay/game_rules.h"
#include "tools/replay/session.h"
#include "window/play/play_insight.h"

namespace tarvosh::replay {
namespace {

// Plays one seeded session round by round, checking the game's rules and the reported failures in
// each round. At fixed intervals it also swats at a generated point or presses the banner button.
// Resident memory is read once the game has warmed up and again at the end, and the growth between
// the two is bounded.
constexpr int rounds = 100'000;
// 37 and 1,000 share no factor, so a swat and a banner meet only in rounds 37,000 and 74,000.
constexpr int swatEvery = 37;
constexpr int bannerEvery = 1'000;
constexpr int memoryBaselineRound = 10'000;
constexpr long memorySlackBytes = 5L * 1024 * 1024;

// The first two fields of statm are the total and the resident size, both in pages, hence the
// multiplication by the page size.
long residentBytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0;
  long resident = 0;
  statm >> pages >> resident;
  return resident * sysconf(_SC_PAGESIZE);
}

// A hit leaves a mosquito Falling or Stuck with ticks 0, which no round leaves behind.
int justHit(const Swarm& swarm) {
  int hit = 0;
  // Mosquitoes are numbered from 1 up to and including mosquitoCount.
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
    // An empty string means no rule is broken. The check precedes the swat, so what a swat leaves
    // is judged after the next round.
    const auto broken = brokenRule(session.game(), 100, false);
    ASSERT_EQ(broken, "") << "after round " << round;
    if (round % swatEvery == 0) {
      session.move(static_cast<int>(points.below(1920)), static_cast<int>(points.below(1080)));
      if (session.press(MouseButton::left).isSwatter()) ++swatterPresses;
      // Counted between the press and the next round, while a fresh hit still has ticks 0.
      hits += justHit(tarvosh::window::insightInto(session.game()).swarm);
      session.release(MouseButton::left);
    }
    if (round % bannerEvery == 0) session.button1();
    ASSERT_EQ(session.takeFailures(), std::vector<std::string>{}) << "after round " << round;
    if (round == memoryBaselineRound) baseline = residentBytes();
  }
  const long end = residentBytes();
  // 5 MiB over the remaining 90,000 rounds is about 58 bytes a round, so even a small steady leak
  // shows.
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
