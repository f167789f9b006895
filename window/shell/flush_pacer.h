// How often the wall goes to the screen: at most once per system timer period.
#pragma once

#include <chrono>
#include <optional>

#include "window/shell/tick_clock.h"

namespace tarvosh::shell {

// Pointer moves and ticks each change the wall; sending every change to the screen on its own
// costs the program and the display server about half as much again as sending them together at
// the rate the game ticks, and the screen shows no more frames either way. A flush that may go
// now goes at once, so a lone change shows without delay.
class FlushPacer {
 public:
  using Clock = TickClock::Clock;
  static constexpr Clock::duration spacing = TickClock::systemPeriod;

  // How long from now until a flush may go out: zero when it may go now.
  Clock::duration wait(Clock::time_point now) const;
  void flushed(Clock::time_point now) { last_ = now; }

 private:
  std::optional<Clock::time_point> last_;
};

}  // namespace tarvosh::shell
