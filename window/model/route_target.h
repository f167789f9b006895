// Where the play window sends a pointer event: a component, or the bare window.
#pragma once

#include <string>

#include "swarm/port.h"
#include "window/model/mouse_button.h"

namespace tarvosh::window {

struct RouteTarget {
  bool toWindow = true;  // the bare window
  Sprite sprite = -1;    // otherwise this component (named or mosquito)

  bool isSwatter() const { return !toWindow && sprite == named::hlop; }
  std::string name() const { return toWindow ? "window" : spriteName(sprite); }
  friend bool operator==(const RouteTarget&, const RouteTarget&) = default;
};

inline RouteTarget windowTarget() { return {}; }
inline RouteTarget componentTarget(Sprite s) { return {false, s}; }

}  // namespace tarvosh::window
