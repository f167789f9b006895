// The left button's capture: after a left press, every event goes to what received it.
#pragma once

#include <optional>

#include "window/model/route_target.h"

namespace tarvosh::window {

class PointerCapture {
 public:
  // The receiver of an event whose pointer lies over `underPointer`.
  RouteTarget receiver(RouteTarget underPointer) const { return owner_.value_or(underPointer); }
  // A press goes to receiver(); a left one starts the capture for it. Returns the receiver.
  RouteTarget press(MouseButton b, RouteTarget underPointer);
  void release(MouseButton b);
  void cancel() { owner_.reset(); }

 private:
  std::optional<RouteTarget> owner_;
};

}  // namespace tarvosh::window
