// A timerfd on CLOCK_MONOTONIC, the steady clock's own, watched by a socket notifier.
#include "window/shell/kernel_ticks.h"

#include <type_traits>
#include <utility>

#ifdef __linux__
#include <sys/timerfd.h>
#include <unistd.h>

#include <cstdint>
#endif

namespace tarvosh::shell {

#ifdef __linux__

namespace {

timespec timespecOf(std::chrono::nanoseconds t) {
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(t);
  return {static_cast<time_t>(seconds.count()), static_cast<long>((t - seconds).count())};
}

}  // namespace

std::unique_ptr<KernelTicks> KernelTicks::create(std::function<void()> onTick) {
  static_assert(std::is_same_v<Clock, std::chrono::steady_clock>);
  const int fd = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
  if (fd < 0) return nullptr;
  return std::unique_ptr<KernelTicks>(new KernelTicks(fd, std::move(onTick)));
}

KernelTicks::KernelTicks(int fd, std::function<void()> onTick)
    : fd_(fd), notifier_(fd, QSocketNotifier::Read), onTick_(std::move(onTick)) {
  connect(&notifier_, &QSocketNotifier::activated, this, &KernelTicks::expired);
}

KernelTicks::~KernelTicks() {
  notifier_.setEnabled(false);
  close(fd_);
}

// libstdc++'s and libc++'s steady clock is CLOCK_MONOTONIC, so its time points are the kernel's.
void KernelTicks::start(Clock::time_point first, Clock::duration period) {
  itimerspec setting{};
  setting.it_interval = timespecOf(period);
  setting.it_value = timespecOf(first.time_since_epoch());
  timerfd_settime(fd_, TFD_TIMER_ABSTIME, &setting, nullptr);
}

void KernelTicks::stop() {
  const itimerspec none{};
  timerfd_settime(fd_, 0, &none, nullptr);
}

void KernelTicks::expired() {
  std::uint64_t expiries = 0;
  if (read(fd_, &expiries, sizeof expiries) != static_cast<ssize_t>(sizeof expiries)) return;  // stopped meanwhile
  onTick_();
}

#else

std::unique_ptr<KernelTicks> KernelTicks::create(std::function<void()>) { return nullptr; }
KernelTicks::~KernelTicks() = default;
void KernelTicks::start(Clock::time_point, Clock::duration) {}
void KernelTicks::stop() {}
void KernelTicks::expired() {}

#endif

}  // namespace tarvosh::shell
