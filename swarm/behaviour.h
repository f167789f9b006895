// Mosquito behaviour: the step of each state, which stepMosquito picks by the mosquito's state.
#pragma once

#include <cstdint>

#include "swarm/swarm.h"

namespace tarvosh::behaviour {

void stepFlying(Swarm& swarm, Field& field, std::uint8_t n);
void stepFalling(Swarm& swarm, Field& field, std::uint8_t n);
void stepClimbing(Swarm& swarm, Field& field, std::uint8_t n);
void stepStuck(Swarm& swarm, Field& field, std::uint8_t n);
void stepDiving(Swarm& swarm, Field& field, std::uint8_t n);

}  // namespace tarvosh::behaviour
