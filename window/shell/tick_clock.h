// When a game timer ticks: the system timer's rate, on a steady-clock grid, no ticks made up.
#pragma once

#include <chrono>

namespace tarvosh::shell {

// Ticks fall on a grid of whole system-timer periods from the start. A tick that comes late is
// taken once, and the next falls on the first grid point after it: at most one tick waits, and
// the ones missed meanwhile are not made up.
class TickClock {
 public:
  using Clock = std::chrono::steady_clock;
  // One period of the system timer, 1/64 s.
  static constexpr Clock::duration systemPeriod = std::chrono::microseconds(15625);
  // Intervals below 10 ms count as 10 ms; a tick comes at the first system period at or after it.
  static Clock::duration periodFor(int intervalMs);

  void start(Clock::time_point now, int intervalMs);
  bool due(Clock::time_point now) const { return now >= deadline_; }
  // A tick is taken at now; the next deadline is the first grid point after now.
  void take(Clock::time_point now);
  Clock::time_point deadline() const { return deadline_; }

 private:
  Clock::duration period_ = systemPeriod;
  Clock::time_point deadline_{};
};

}  // namespace tarvosh::shell
