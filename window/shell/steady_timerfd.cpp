// timerfd on CLOCK_MONOTONIC, the steady clock's own; elsewhere there is no descriptor to watch.
#include "window/shell/steady_timerfd.h"

#include <type_traits>

#ifdef __linux__
#include <sys/timerfd.h>
#include <unistd.h>

#include <cstdint>
#endif

namespace tarvosh::shell::steady_timerfd {

#ifdef __linux__

namespace {

timespec timespecOf(std::chrono::nanoseconds t) {
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(t);
  return {static_cast<time_t>(seconds.count()), static_cast<long>((t - seconds).count())};
}

}  // namespace

// libstdc++'s and libc++'s steady clock is CLOCK_MONOTONIC, so its time points are the kernel's.
int open() {
  static_assert(std::is_same_v<Clock, std::chrono::steady_clock>);
  return timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
}

void arm(int fd, Clock::time_point first, Clock::duration period) {
  itimerspec setting{};
  setting.it_interval = timespecOf(period);
  setting.it_value = timespecOf(first.time_since_epoch());
  timerfd_settime(fd, TFD_TIMER_ABSTIME, &setting, nullptr);
}

void disarm(int fd) {
  const itimerspec none{};
  timerfd_settime(fd, 0, &none, nullptr);
}

bool takeExpiries(int fd) {
  std::uint64_t expiries = 0;
  return read(fd, &expiries, sizeof expiries) == static_cast<ssize_t>(sizeof expiries);
}

void close(int fd) { ::close(fd); }

#else

int open() { return -1; }
void arm(int, Clock::time_point, Clock::duration) {}
void disarm(int) {}
bool takeExpiries(int) { return false; }
void close(int) {}

#endif

}  // namespace tarvosh::shell::steady_timerfd
