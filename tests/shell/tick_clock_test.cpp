// The game timers' rate: the 10 ms floor, whole system periods, one waiting tick, none made up.
#include <gtest/gtest.h>

#include <chrono>

#include "window/shell/tick_clock.h"

namespace {

using tarvosh::shell::TickClock;
using namespace std::chrono_literals;

TEST(TickClock, IntervalsBecomeWholeSystemPeriodsWithATenMillisecondFloor) {
  const struct {
    int intervalMs;
    TickClock::Clock::duration period;
  } table[] = {{-5, 15625us}, {0, 15625us}, {1, 15625us}, {2, 15625us}, {10, 15625us}, {15, 15625us},
               {16, 31250us}, {31, 31250us}, {32, 46875us}, {1000, 1000000us}};
  for (const auto& row : table) EXPECT_EQ(TickClock::periodFor(row.intervalMs), row.period) << row.intervalMs;
}

TEST(TickClock, TicksOnTheGridSoTheRateHoldsWhenTicksComeSlightlyLate) {
  TickClock clock;
  const TickClock::Clock::time_point t0{};
  clock.start(t0, 2);
  int ticks = 0;
  // The event loop looks every 3 ms; each tick is taken up to 3 ms late, yet the grid does not slip.
  for (auto now = t0; now < t0 + 1s; now += 3ms) {
    if (!clock.due(now)) continue;
    clock.take(now);
    ++ticks;
  }
  EXPECT_EQ(ticks, 63);  // grid points 15.625 ms .. 984.375 ms
  EXPECT_EQ(clock.deadline(), t0 + 64 * 15625us);
}

TEST(TickClock, ALateTickIsTakenOnceAndTheMissedOnesAreNotMadeUp) {
  TickClock clock;
  const TickClock::Clock::time_point t0{};
  clock.start(t0, 2);
  EXPECT_FALSE(clock.due(t0 + 15ms));
  // A handler held the loop for 100 ms: one tick waits, taken now; the next is on the grid ahead.
  const auto late = t0 + 100ms;
  ASSERT_TRUE(clock.due(late));
  clock.take(late);
  EXPECT_EQ(clock.deadline(), t0 + 7 * 15625us);  // 109.375 ms, the first grid point after 100 ms
  EXPECT_FALSE(clock.due(late + 1ms));
}

TEST(TickClock, ATickTakenEarlyChangesNothing) {
  TickClock clock;
  const TickClock::Clock::time_point t0{};
  clock.start(t0, 2);
  clock.take(t0 + 5ms);
  EXPECT_EQ(clock.deadline(), t0 + 15625us);
}

}  // namespace
