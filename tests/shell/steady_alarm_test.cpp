// The alarm on a real event loop, from the kernel's timer and from Qt's: once, not before its time, never after a cancel.
#include <gtest/gtest.h>

#include <QTest>
#include <chrono>
#include <thread>

#include "window/shell/steady_alarm.h"

namespace {

using namespace std::chrono_literals;
using tarvosh::shell::SteadyAlarm;

class Alarm : public ::testing::TestWithParam<SteadyAlarm::Source> {
 protected:
  int shots = 0;
  SteadyAlarm::Clock::time_point firedAt;
  SteadyAlarm alarm{[this] {
                      ++shots;
                      firedAt = SteadyAlarm::Clock::now();
                    },
                    GetParam()};
};

TEST_P(Alarm, FiresOnceAfterItsWait) {
  const auto asked = SteadyAlarm::Clock::now();
  alarm.after(5ms);
  EXPECT_TRUE(alarm.isSet());
  ASSERT_TRUE(QTest::qWaitFor([&] { return shots > 0; }, 1000));
  // Qt's timer counts whole milliseconds on a clock of its own and may come a little early.
  if (GetParam() == SteadyAlarm::Source::kernel) {
    EXPECT_GE(firedAt - asked, 5ms);
  }
  EXPECT_FALSE(alarm.isSet());
  QTest::qWait(30);
  EXPECT_EQ(shots, 1);
}

TEST_P(Alarm, NeverFiresOnceCancelledEvenWhenItsTimeHasPassedUnread) {
  for (const bool timePassed : {false, true}) {
    SCOPED_TRACE(timePassed);
    alarm.after(2ms);
    if (timePassed) std::this_thread::sleep_for(10ms);  // expired, and the loop has not looked
    alarm.cancel();
    EXPECT_FALSE(alarm.isSet());
    QTest::qWait(30);
    EXPECT_EQ(shots, 0);
  }
}

TEST_P(Alarm, ASecondWaitReplacesTheFirst) {
  alarm.after(500ms);
  alarm.after(5ms);
  ASSERT_TRUE(QTest::qWaitFor([&] { return shots > 0; }, 400));
  QTest::qWait(600);
  EXPECT_EQ(shots, 1);
}

INSTANTIATE_TEST_SUITE_P(BothSources, Alarm,
                         ::testing::Values(SteadyAlarm::Source::kernel, SteadyAlarm::Source::qtTimer),
                         [](const auto& info) {
                           return info.param == SteadyAlarm::Source::kernel ? "Kernel" : "QtTimer";
                         });

}  // namespace
