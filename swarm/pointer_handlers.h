// The pointer handlers: wherever the pointer moves on the wall, the swatter's point (25, 25) comes under it.
#pragma once

#include "swarm/swarm.h"

namespace tarvosh {

// The pointer moved over the bare window; (x, y) in window coordinates.
void FormMouseMove(Field& field, int x, int y);

// The pointer moved over the swatter; (x, y) relative to its top-left corner.
void hlopMouseMove(Field& field, int x, int y);

}  // namespace tarvosh
