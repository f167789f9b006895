// One mosquito's step: its move, its state machine and the marks it leaves on the wall.
#pragma once

#include <cstdint>

#include "swarm/swarm.h"

namespace tarvosh {

// Advances mosquito n (1..mosquitoCount) by one tick according to its state.
void stepMosquito(Swarm& swarm, Field& field, std::uint8_t n);

}  // namespace tarvosh
