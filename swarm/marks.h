// The marks mosquitoes leave on the wall: the falling trail, the climbing drip, the pool, the baked splat.
#pragma once

#include <cstdint>

#include "swarm/swarm.h"

namespace tarvosh::behaviour {

// A red zig-zag of five lines from the sprite's top-left corner.
void drawTrail(Field& field, Sprite s);
// Five short dotted strokes from a quarter across the sprite's bottom edge.
void drawDrip(Field& field, Sprite s);
// 2 x bloodAmount rounds of dashed strokes and red pixels around the sprite's top-left corner.
void drawPool(const Swarm& swarm, Field& field, Sprite s);
// Paints the splat picture onto the wall where the splat sprite stood, and hides the sprite.
void bakeSplat(Swarm& swarm, Field& field);

}  // namespace tarvosh::behaviour
