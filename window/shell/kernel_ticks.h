// Ticks from a periodic kernel timer on the steady clock, read by the event loop: one wakeup a tick, on the grid.
#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <chrono>
#include <functional>
#include <memory>

namespace tarvosh::shell {

// Qt's timers take whole milliseconds and are re-armed for every shot, so a 15.625 ms grid costs
// a re-arm a tick and now and then an early shot that must be aimed again. The kernel keeps the
// grid itself: each expiry wakes the loop once. Expiries missed while a handler ran make one tick.
class KernelTicks final : public QObject {
 public:
  using Clock = std::chrono::steady_clock;

  // nullptr where the system has no such timer.
  static std::unique_ptr<KernelTicks> create(std::function<void()> onTick);
  ~KernelTicks() override;

  // Ticks at first, then every period after it.
  void start(Clock::time_point first, Clock::duration period);
  void stop();

 private:
  KernelTicks(int fd, std::function<void()> onTick);
  void expired();

  int fd_ = -1;
  QSocketNotifier notifier_;
  std::function<void()> onTick_;
};

}  // namespace tarvosh::shell
