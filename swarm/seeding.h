// Seeding the swarm when the play window is created.
#pragma once

#include "swarm/swarm.h"

namespace tarvosh {

// Seeds the random source, sets the swarm-wide values and creates one sprite per mosquito.
// swarm.mosquitoCount has been set by start-up (0..100).
void FormCreate(Swarm& swarm, Field& field);

}  // namespace tarvosh
