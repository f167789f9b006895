// The presenter on an injected clock: every tick its own frame at once, pointer changes paced, the buttons left out.
#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <QWidget>
#include <chrono>
#include <memory>
#include <vector>

#include "window/shell/wall_presenter.h"

namespace {

using tarvosh::shell::WallPresenter;
using tarvosh::window::Frame;
using namespace std::chrono_literals;

// Feeds frames to a presenter whose sink only records, then checks which rectangles went out and
// in which call. Each show() adds one entry to flushes, so its size counts the sends and its back
// is the latest. Pacing is judged on a clock the tests move by hand, exact to the nanosecond, but
// delayed flushes and repaint requests still come from the real event loop, so those tests also
// wait with qWaitFor.
struct Shows {
  std::vector<std::vector<QRect>> flushes;
};

class RecordingSink final : public tarvosh::shell::WallSink {
 public:
  explicit RecordingSink(Shows& shows) : shows_(shows) {}
  QRegion show(const std::vector<QRect>& rects, const QImage&) override {
    shows_.flushes.push_back(rects);
    return {};
  }
  std::string_view name() const override { return "recording"; }

 private:
  // The presenter owns the sink, so the record lives outside it, where the test can read it, and
  // must outlive both.
  Shows& shows_;
};

Frame changes(std::vector<QRect> rects, bool endsTick) {
  Frame frame;
  frame.changed = std::move(rects);
  frame.endsTick = endsTick;
  return frame;
}

// A 200 x 100 wall with one button at (150, 50) 40 x 20; time stands still unless a test moves it.
class Presenter : public ::testing::Test {
 protected:
  void present(std::vector<QRect> rects, bool endsTick) { presenter.present(changes(std::move(rects), endsTick), wall); }

  QWidget form;
  QImage wall{200, 100, QImage::Format_RGB32};
  Shows shows;
  int repaints = 0;
  WallPresenter::Clock::time_point now = WallPresenter::Clock::time_point{} + 1h;
  // Declared last because its sink and callbacks refer to the members above, which must be built
  // before it and destroyed after it.
  WallPresenter presenter{form, std::make_unique<RecordingSink>(shows), {QRect(150, 50, 40, 20)},
                          [this] { ++repaints; }, [](const QRegion&) {}, [this] { return now; }};
};

TEST_F(Presenter, EveryTicksFrameGoesOutInItsOwnCallHoweverCloseTheLastFlush) {
  for (int tick = 0; tick < 4; ++tick) {
    present({QRect(10 * tick, 0, 5, 5)}, true);
    ASSERT_EQ(shows.flushes.size(), std::size_t(tick + 1)) << "tick " << tick;
    EXPECT_EQ(shows.flushes.back(), std::vector<QRect>{QRect(10 * tick, 0, 5, 5)});
    // Far below the quarter period that pointer changes wait for, so pacing applied to ticks would
    // show here.
    now += 100us;
  }
  EXPECT_FALSE(presenter.waiting());
}

TEST_F(Presenter, APointerChangeGoesAtOnceOnlyAQuarterPeriodAfterTheLastFlush) {
  // The limit is a quarter of the 15.625 ms tick, 3906250 ns, and counts as reached at exactly
  // that value; one nanosecond less still waits.
  const struct {
    std::chrono::nanoseconds sinceTick;
    bool atOnce;
  } table[] = {{0ns, false}, {1ms, false}, {3906249ns, false}, {3906250ns, true}, {10ms, true}};
  for (const auto& row : table) {
    SCOPED_TRACE(row.sinceTick.count());
    present({QRect(0, 0, 5, 5)}, true);  // a tick flushes, and takes along whatever waited
    const std::size_t before = shows.flushes.size();
    now += row.sinceTick;
    present({QRect(20, 20, 5, 5)}, false);
    EXPECT_EQ(shows.flushes.size(), before + (row.atOnce ? 1 : 0));
    EXPECT_EQ(presenter.waiting(), !row.atOnce);
  }
}

TEST_F(Presenter, AWaitingChangeGoesWithTheNextTickOrWhenItsTimeComes) {
  present({QRect(0, 0, 5, 5)}, true);
  present({QRect(20, 20, 5, 5)}, false);
  present({QRect(30, 20, 5, 5)}, false);
  ASSERT_EQ(shows.flushes.size(), 1u);
  now += 1ms;
  present({QRect(120, 0, 5, 5)}, true);
  ASSERT_EQ(shows.flushes.size(), 2u);
  // The two pointer changes lie 5 pixels apart, yet three rectangles given must leave as two.
  EXPECT_EQ(shows.flushes.back().size(), 2u) << "the waiting changes, merged, and the tick's own";
  EXPECT_FALSE(presenter.waiting());

  present({QRect(60, 20, 5, 5)}, false);
  ASSERT_TRUE(presenter.waiting());
  // 4 ms after the last flush is past the 3.90625 ms limit, so the change is due by the injected
  // clock when the real timer fires.
  now += 4ms;  // the pacer's timer runs on the event loop's own clock
  ASSERT_TRUE(QTest::qWaitFor([&] { return shows.flushes.size() == 3; }, 1000));
  EXPECT_EQ(shows.flushes.back(), std::vector<QRect>{QRect(60, 20, 5, 5)});
  EXPECT_TRUE(presenter.onScreen());
}

TEST_F(Presenter, WhatLiesUnderTheButtonIsNeverSentNorCountsAsAFlush) {
  present({QRect(140, 40, 30, 20)}, true);  // half under the button
  ASSERT_EQ(shows.flushes.size(), 1u);
  long area = 0;
  for (const QRect& r : shows.flushes.back()) {
    EXPECT_FALSE(r.intersects(QRect(150, 50, 40, 20))) << r.x() << "," << r.y();
    area += long{r.width()} * r.height();
  }
  // The change spans x 140 to 169 and y 40 to 59; the button covers its x 150 to 169 and y 50 to
  // 59, so 600 - 200 = 400 pixels remain.
  EXPECT_EQ(area, 30 * 20 - 20 * 10);

  now += 10ms;
  present({QRect(160, 55, 10, 10)}, true);  // wholly under it
  EXPECT_EQ(shows.flushes.size(), 1u);
  now += 1ms;
  present({QRect(10, 10, 5, 5)}, false);
  // The last real flush was 11 ms ago. Had the hidden tick counted as one, only 1 ms would have
  // passed and the change would wait.
  EXPECT_EQ(shows.flushes.size(), 2u) << "nothing went out 1 ms ago, so the pointer's change goes at once";
}

TEST_F(Presenter, ARepaintThatWaitsIsAskedForOnceFromTheEventLoop) {
  // It carries no changed rectangles, so only the repaint request is at work.
  Frame marked;
  marked.repaintWaits = true;
  presenter.present(marked, wall);
  presenter.present(marked, wall);
  EXPECT_EQ(repaints, 0) << "not from inside the handler";
  EXPECT_FALSE(presenter.onScreen());
  ASSERT_TRUE(QTest::qWaitFor([&] { return repaints > 0; }, 1000));
  // Time for a second request to show up, had the two frames each queued one.
  QTest::qWait(10);
  EXPECT_EQ(repaints, 1);
  EXPECT_TRUE(presenter.onScreen());
}

}  // namespace
