// One stroke of blood around a sprite, shared by the swat's splash and the dead mosquito's pool.
#pragma once

#include "swarm/box.h"
#include "swarm/swarm.h"

namespace tarvosh {

// How far the scattered points of a stroke may lie from the sprite's top-left corner (jitter sizes).
struct Spread {
  int x = 0;
  int y = 0;
};

struct StrokeSpreads {
  Spread line;  // the end of the line from the centre, drawn on every eighth stroke
  Spread near;  // the first red dot
  Spread far;   // the second red dot
};

// Stroke g (1-based) around the sprite whose box is b: a blood-red pen of width 0..2, on every
// eighth stroke a line from the sprite's centre, then two pure red dots.
void bloodStroke(Field& field, const Box& b, int g, const StrokeSpreads& spreads);

}  // namespace tarvosh
