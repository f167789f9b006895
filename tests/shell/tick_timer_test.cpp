// The game timers on a real event loop: they tick, stop and start again. Their rate is the tick clock's (see its tests).
#include <gtest/gtest.h>

#include <QTest>

#include "window/shell/tick_timer.h"

namespace {

using tarvosh::shell::TickTimer;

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
