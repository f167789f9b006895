// One shot after a wait on the steady clock, to the microsecond where the kernel has a timer for it.
#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <QTimer>
#include <chrono>
#include <functional>
#include <memory>

namespace tarvosh::shell {

// Qt's timers take whole milliseconds and the event loop's poll rounds its wait up by one more, so a
// shot asked for in 2.1 ms came after 3 to 4. A kernel timer wakes the loop when the time has come;
// where there is none, a precise Qt timer stands in.
class SteadyAlarm final : public QObject {
 public:
  using Clock = std::chrono::steady_clock;
  enum class Source { kernel, qtTimer };

  // `source` kernel falls back to Qt's timer where the system has no kernel timer.
  explicit SteadyAlarm(std::function<void()> onAlarm, Source source = Source::kernel, QObject* parent = nullptr);
  ~SteadyAlarm() override;

  // Calls onAlarm once, `wait` from now and not before, in place of any shot still to come.
  void after(Clock::duration wait);
  void cancel();
  bool isSet() const { return set_; }

 private:
  void fired();

  std::function<void()> onAlarm_;
  int fd_ = -1;
  std::unique_ptr<QSocketNotifier> notifier_;  // watches fd_, when there is one
  QTimer shot_;                                // else this
  bool set_ = false;
};

}  // namespace tarvosh::shell
