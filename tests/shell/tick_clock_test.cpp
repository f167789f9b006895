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

// Either timer's interval (2 ms and 1 ms, both below the floor) ticks 64 times a second, however
// often the event loop looks: each tick is taken up to a look late, yet the grid does not slip.
TEST(TickClock, SixtyFourTicksASecondOnTheGridWhenTicksComeSlightlyLate) {
  const struct {
    int intervalMs;
    TickClock::Clock::duration look;
  } table[] = {{2, 3ms}, {1, 3ms}, {2, 1ms}, {1, 7ms}, {2, 15ms}};
  for (const auto& row : table) {
    SCOPED_TRACE(testing::Message() << row.intervalMs << " ms, a look every " << row.look / 1us << " us");
    TickClock clock;
    const TickClock::Clock::time_point t0{};
    clock.start(t0, row.intervalMs);
    int ticks = 0;
    for (auto now = t0; now < t0 + 1s + row.look; now += row.look) {  // up to the first look at or after 1 s
      if (!clock.due(now)) continue;
      clock.take(now);
      ++ticks;
    }
    EXPECT_EQ(ticks, 64);  // grid points 15.625 ms .. 1000 ms, the last taken at that look
    EXPECT_EQ(clock.deadline(), t0 + 65 * 15625us);
  }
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
  // Looked at every millisecond after the stall, the ticks keep to the grid: no burst.
  int soon = 0;
  for (auto now = late + 1ms; now < late + 100ms; now += 1ms) {
    if (!clock.due(now)) continue;
    clock.take(now);
    ++soon;
  }
  EXPECT_EQ(soon, 6);  // 109.375 .. 187.5 ms
}

TEST(TickClock, ATickTakenEarlyChangesNothing) {
  TickClock clock;
  const TickClock::Clock::time_point t0{};
  clock.start(t0, 2);
  clock.take(t0 + 5ms);
  EXPECT_EQ(clock.deadline(), t0 + 15625us);
}

}  // namespace
