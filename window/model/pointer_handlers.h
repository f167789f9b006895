// The play window's pointer handlers: the swatter's point (25, 25) comes under the pointer.
#pragma once

#include "swarm/port.h"

namespace tarvosh::window {

// The pointer moved over the bare window; (x, y) in window coordinates.
void FormMouseMove(Port& window, int x, int y);

// The pointer moved over the swatter; (x, y) relative to its top-left corner.
void hlopMouseMove(Port& window, int x, int y);

}  // namespace tarvosh::window
