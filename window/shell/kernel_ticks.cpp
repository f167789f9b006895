// Ticks from a steady-clock timer descriptor, watched by a socket notifier.
#include "window/shell/kernel_ticks.h"

#include <type_traits>
#include <utility>

#include "window/shell/steady_timerfd.h"

namespace tarvosh::shell {

std::unique_ptr<KernelTicks> KernelTicks::create(std::function<void()> onTick) {
  // start() hands its time points to steady_timerfd::arm as they are, so both sides must count on
  // the same clock type.
  static_assert(std::is_same_v<Clock, steady_timerfd::Clock>);
  const int fd = steady_timerfd::open();
  if (fd < 0) return nullptr;
  // The constructor is private, out of make_unique's reach.
  return std::unique_ptr<KernelTicks>(new KernelTicks(fd, std::move(onTick)));
}

KernelTicks::KernelTicks(int fd, std::function<void()> onTick)
    : fd_(fd), notifier_(fd, QSocketNotifier::Read), onTick_(std::move(onTick)) {
  connect(&notifier_, &QSocketNotifier::activated, this, &KernelTicks::expired);
}

KernelTicks::~KernelTicks() {
  // The notifier is a member and outlives this body: it must stop watching before the descriptor's
  // number is closed and can be reused.
  notifier_.setEnabled(false);
  steady_timerfd::close(fd_);
}

void KernelTicks::start(Clock::time_point first, Clock::duration period) { steady_timerfd::arm(fd_, first, period); }

void KernelTicks::stop() { steady_timerfd::disarm(fd_); }

void KernelTicks::expired() {
  if (!steady_timerfd::takeExpiries(fd_)) return;  // stopped meanwhile
  // An empty onTick would throw here, at the first tick.
  onTick_();
}

}  // namespace tarvosh::shell
