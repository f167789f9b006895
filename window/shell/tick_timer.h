// A game timer on the event loop: a kernel timer on the tick grid where there is one, else precise single shots.
#pragma once

#include <QObject>
#include <QTimer>
#include <functional>
#include <memory>

#include "window/shell/kernel_ticks.h"
#include "window/shell/tick_clock.h"

namespace tarvosh::shell {

class TickTimer final : public QObject {
 public:
  explicit TickTimer(std::function<void()> onTick, QObject* parent = nullptr);

  // Starts the tick grid afresh from now.
  void start(int intervalMs);
  void stop();
  // Runs at this interval, or stops; a timer already running at it goes on on its grid.
  void follow(bool enabled, int intervalMs);
  bool running() const { return running_; }
  int interval() const { return interval_; }

 private:
  void fire();
  void arm();

  std::function<void()> onTick_;
  std::unique_ptr<KernelTicks> kernel_;  // nullptr: the shots below, re-armed for each deadline
  QTimer shot_;
  TickClock clock_;
  int interval_ = 0;
  bool running_ = false;
};

}  // namespace tarvosh::shell
