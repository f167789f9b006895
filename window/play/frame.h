// What a host must do after any call on the game: one value, whatever the call was.
#pragma once

#include <QRect>
#include <vector>

#include "window/model/route_target.h"

namespace tarvosh::window {

struct TimerState {
  bool enabled = false;
  int interval = 0;
  friend bool operator==(const TimerState&, const TimerState&) = default;
};

struct Frame {
  // Wall areas changed since the last frame, to be shown; they may overlap.
  std::vector<QRect> changed;
  // The rectangles finish a tick: shown at once, every tick its own frame.
  bool endsTick = false;
  // Areas are marked and not repainted yet: the host calls Play::idle() once no input waits.
  bool repaintWaits = false;
  TimerState timer1;
  TimerState timer2;
  bool pointerHidden = false;
  // A failed load is still to be told (Play::nextFailure()).
  bool failureWaiting = false;
  // For a pointer event, where routing sent it; the bare window otherwise.
  RouteTarget routed;
};

}  // namespace tarvosh::window
