// When the wall's changes go to the screen: a tick's frame at once, pointer changes soon after the last flush.
#pragma once

#include <chrono>
#include <optional>

#include "window/shell/tick_clock.h"

namespace tarvosh::shell {

// A tick's frame goes out in the tick's own wakeup, so every tick shows on its own and the frames
// keep the tick's phase. Changes between ticks (the pointer's) go out at once when the last flush
// is a quarter period old, else when it is: the swatter follows within a few milliseconds, and a
// fast pointer costs at most four flushes a period, not one per move.
class FlushPacer {
 public:
  using Clock = TickClock::Clock;
  static constexpr Clock::duration spacing = TickClock::systemPeriod / 4;

  // How long from now until changes between ticks may go out: zero when they may go now.
  Clock::duration wait(Clock::time_point now) const;
  void flushed(Clock::time_point now) { last_ = now; }

 private:
  std::optional<Clock::time_point> last_;
};

}  // namespace tarvosh::shell
