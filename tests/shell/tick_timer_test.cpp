// The game timers on a real event loop: 64 ticks a second on average, none made up after a long handler.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTest>
#include <chrono>
#include <thread>
#include <vector>

#include "window/shell/tick_timer.h"

namespace {

using tarvosh::shell::TickTimer;
using namespace std::chrono_literals;

TEST(TickTimer, TicksSixtyFourTimesASecondForEitherTimersInterval) {
  for (const int interval : {2, 1}) {
    int ticks = 0;
    TickTimer timer([&] { ++ticks; });
    timer.start(interval);
    QTest::qWait(1000);
    timer.stop();
    // A busy machine delays ticks and loses some; it can never add any.
    EXPECT_LE(ticks, 65) << interval;
    EXPECT_GE(ticks, 48) << interval;
  }
}

TEST(TickTimer, DoesNotMakeUpTheTicksALongHandlerMissed) {
  std::vector<std::chrono::steady_clock::time_point> times;
  TickTimer timer([&] {
    times.push_back(std::chrono::steady_clock::now());
    if (times.size() == 3) std::this_thread::sleep_for(200ms);  // about 13 periods
  });
  timer.start(2);
  QTest::qWait(600);
  timer.stop();
  ASSERT_GT(times.size(), 4u);
  const auto stallEnd = times[2] + 200ms;
  int soon = 0;
  for (const auto& t : times) soon += t >= stallEnd && t < stallEnd + 100ms;
  // The one tick that waited, then the grid: at most 1 + 100 / 15.625 + 1, not a burst of 13.
  EXPECT_LE(soon, 8);
  EXPECT_GE(soon, 1) << "the waiting tick comes when the handler is done";
}

TEST(TickTimer, StopsAndRestarts) {
  int ticks = 0;
  TickTimer timer([&] { ++ticks; });
  timer.start(2);
  ASSERT_TRUE(QTest::qWaitFor([&] { return ticks > 0; }, 1000));
  timer.stop();
  const int stopped = ticks;
  QTest::qWait(100);
  EXPECT_EQ(ticks, stopped);
  EXPECT_FALSE(timer.running());
  timer.start(1);
  EXPECT_TRUE(QTest::qWaitFor([&] { return ticks > stopped; }, 1000));
}

}  // namespace
