// Qt's coarse timers drift and slack, so each shot aims at the next steady-clock deadline, unless the kernel keeps the grid.
#include "window/shell/tick_timer.h"

#include <utility>

namespace tarvosh::shell {

TickTimer::TickTimer(std::function<void()> onTick, QObject* parent)
    : QObject(parent), onTick_(std::move(onTick)), kernel_(KernelTicks::create([this] { onTick_(); })) {
  shot_.setSingleShot(true);
  shot_.setTimerType(Qt::PreciseTimer);
  connect(&shot_, &QTimer::timeout, this, &TickTimer::fire);
}

void TickTimer::start(int intervalMs) {
  interval_ = intervalMs;
  running_ = true;
  clock_.start(TickClock::Clock::now(), intervalMs);
  if (kernel_) kernel_->start(clock_.deadline(), TickClock::periodFor(intervalMs));
  else arm();
}

void TickTimer::stop() {
  running_ = false;
  if (kernel_) kernel_->stop();
  shot_.stop();
}

void TickTimer::follow(bool enabled, int intervalMs) {
  if (!enabled) {
    if (running_) stop();
    return;
  }
  if (!running_ || interval_ != intervalMs) start(intervalMs);
}

void TickTimer::fire() {
  const auto now = TickClock::Clock::now();
  if (!clock_.due(now)) {  // a shot may land a little early: aim again
    arm();
    return;
  }
  clock_.take(now);
  onTick_();
  if (running_ && !shot_.isActive()) arm();
}

void TickTimer::arm() {
  const auto left = clock_.deadline() - TickClock::Clock::now();
  const auto ms = std::chrono::ceil<std::chrono::milliseconds>(left);
  shot_.start(std::max(ms, std::chrono::milliseconds(0)));
}

}  // namespace tarvosh::shell
