// A game timer on the event loop: precise single shots re-armed for each deadline of its tick clock.
#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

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

  QTimer shot_;
  TickClock clock_;
  std::function<void()> onTick_;
  int interval_ = 0;
  bool running_ = false;
};

}  // namespace tarvosh::shell
