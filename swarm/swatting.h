// The swat: the two-corner hit test, the blood splash and what a hit does to a mosquito.
#pragma once

#include <cstdint>

#include "swarm/swarm.h"

namespace tarvosh {

// A press of any mouse button on the swatter.
void hlopMouseDown(Swarm& swarm, Field& field);

// The blood splash around mosquito n; count sets the strokes (count mod 65536) and the spreads.
void krov(Swarm& swarm, Field& field, std::int32_t n, std::int32_t count);

}  // namespace tarvosh
