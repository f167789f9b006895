// The spacing of the flushes between ticks.
#include "window/shell/flush_pacer.h"

namespace tarvosh::shell {

FlushPacer::Clock::duration FlushPacer::wait(Clock::time_point now) const {
  if (!last_ || now >= *last_ + spacing) return Clock::duration::zero();
  return *last_ + spacing - now;
}

}  // namespace tarvosh::shell
