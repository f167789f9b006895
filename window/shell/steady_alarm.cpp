// A one-shot steady-clock timer descriptor watched by the event loop, or a precise Qt timer.
#include "window/shell/steady_alarm.h"

#include <utility>

#include "window/shell/steady_timerfd.h"

namespace tarvosh::shell {

SteadyAlarm::SteadyAlarm(std::function<void()> onAlarm, Source source, QObject* parent)
    : QObject(parent), onAlarm_(std::move(onAlarm)) {
  shot_.setSingleShot(true);
  shot_.setTimerType(Qt::PreciseTimer);
  connect(&shot_, &QTimer::timeout, this, &SteadyAlarm::fired);
  if (source == Source::kernel) fd_ = steady_timerfd::open();
  if (fd_ < 0) return;
  notifier_ = std::make_unique<QSocketNotifier>(fd_, QSocketNotifier::Read);
  connect(notifier_.get(), &QSocketNotifier::activated, this, [this] {
    if (steady_timerfd::takeExpiries(fd_)) fired();
  });
}

SteadyAlarm::~SteadyAlarm() {
  if (fd_ < 0) return;
  notifier_.reset();
  steady_timerfd::close(fd_);
}

void SteadyAlarm::after(Clock::duration wait) {
  set_ = true;
  if (fd_ >= 0)
    steady_timerfd::arm(fd_, Clock::now() + wait);
  else
    shot_.start(std::chrono::ceil<std::chrono::milliseconds>(wait));
}

// An expiry the loop has not read yet goes with the setting. Unset, the timer is disarmed already
// (a shot clears the flag once it is read): the presenter cancels at every tick's flush, and a
// system call a tick for nothing is not wanted there.
void SteadyAlarm::cancel() {
  if (!set_) return;
  set_ = false;
  if (fd_ >= 0)
    steady_timerfd::disarm(fd_);
  else
    shot_.stop();
}

void SteadyAlarm::fired() {
  if (!set_) return;
  set_ = false;
  onAlarm_();
}

}  // namespace tarvosh::shell
