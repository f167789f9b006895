// The animation tick: the swatter's swing, then each mosquito's wing frame and step.
#pragma once

#include "swarm/swarm.h"

namespace tarvosh {

void Timer1Timer(Swarm& swarm, Field& field);

}  // namespace tarvosh
