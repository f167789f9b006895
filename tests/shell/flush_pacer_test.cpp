// The spacing of flushes between ticks: the first goes at once, later ones wait out a quarter period.
#include <gtest/gtest.h>

#include <chrono>

#include "window/shell/flush_pacer.h"

namespace {

using tarvosh::shell::FlushPacer;
using namespace std::chrono_literals;

TEST(FlushPacer, TheFirstFlushGoesAtOnce) {
  const FlushPacer pacer;
  // The clock's zero point is tried as well, because a pacer that took zero for its last flush
  // would ask for a wait here.
  EXPECT_EQ(pacer.wait(FlushPacer::Clock::time_point{}), 0us);
  EXPECT_EQ(pacer.wait(FlushPacer::Clock::time_point{} + 1h), 0us);
}

TEST(FlushPacer, AFlushWaitsWhatIsLeftOfAQuarterPeriodSinceTheLastOne) {
  const FlushPacer::Clock::time_point t0 = FlushPacer::Clock::time_point{} + 1s;
  const struct {
    FlushPacer::Clock::duration since;
    FlushPacer::Clock::duration wait;
  } table[] = {{0us, 3906250ns}, {1us, 3905250ns}, {2ms, 1906250ns}, {3906249ns, 1ns},
               {3906250ns, 0us}, {15625us, 0us}, {40ms, 0us}};
  // The quarter period is 3906250 ns, from a period of 15625 us. After 2 ms, 1906250 ns are left;
  // from the full quarter on the wait is 0 and does not go negative.
  for (const auto& row : table) {
    FlushPacer pacer;
    pacer.flushed(t0);
    EXPECT_EQ(pacer.wait(t0 + row.since), row.wait) << (row.since / 1ns) << " ns after";
  }
}

TEST(FlushPacer, EachFlushRestartsTheWait) {
  FlushPacer pacer;
  const FlushPacer::Clock::time_point t0 = FlushPacer::Clock::time_point{} + 1s;
  pacer.flushed(t0);
  pacer.flushed(t0 + 20ms);
  // Counted from the second flush, 1 ms earlier: 3906250 - 1000000. Counted from the first, 21 ms
  // earlier, it would be 0.
  EXPECT_EQ(pacer.wait(t0 + 21ms), 2906250ns);
}

}  // namespace
