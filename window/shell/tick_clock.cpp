// The tick grid of a game timer.
#include "window/shell/tick_clock.h"

#include <algorithm>

namespace tarvosh::shell {

TickClock::Clock::duration TickClock::periodFor(int intervalMs) {
  const Clock::duration asked = std::chrono::milliseconds(std::max(intervalMs, 10));
  // Rounds up to whole periods: 20 ms takes 2, so 31.25 ms, while an exact multiple such as 125 ms
  // stays at 8.
  const auto periods = (asked + systemPeriod - Clock::duration(1)) / systemPeriod;
  return periods * systemPeriod;
}

void TickClock::start(Clock::time_point now, int intervalMs) {
  period_ = periodFor(intervalMs);
  deadline_ = now + period_;
}

void TickClock::take(Clock::time_point now) {
  if (now < deadline_) return;
  // Taken 40 ms late on a 15.625 ms period, missed is 2 and the deadline moves 3 periods, landing
  // 6.875 ms after now.
  const auto missed = (now - deadline_) / period_;
  deadline_ += (missed + 1) * period_;
}

}  // namespace tarvosh::shell
