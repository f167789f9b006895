// The kernel's timers on the steady clock as file descriptors the event loop can watch.
#pragma once

#include <chrono>

namespace tarvosh::shell::steady_timerfd {

using Clock = std::chrono::steady_clock;

// A non-blocking timer descriptor, or -1 where the system has none.
int open();
// Expires at `first`, then every `period` after it; a zero period expires once. Replaces any
// setting before, and expiries not yet taken with it.
void arm(int fd, Clock::time_point first, Clock::duration period = Clock::duration::zero());
void disarm(int fd);
// Takes the expiries since the last call; false when there were none (disarmed meanwhile).
bool takeExpiries(int fd);
void close(int fd);

}  // namespace tarvosh::shell::steady_timerfd
