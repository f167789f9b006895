// Strokes of blood around a sprite, shared by the swat's splash and the dead mosquito's pool.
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

// Strokes 1..count around the sprite whose box is b. Stroke g: a blood-red pen of width 0..2, on
// every eighth stroke a line from the sprite's centre, then two pure red dots.
void bloodStrokes(Field& field, const Box& b, int count, const StrokeSpreads& spreads);

}  // namespace tarvosh
