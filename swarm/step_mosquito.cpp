// stepMosquito: one tick of one mosquito, by its state.
#include "swarm/step_mosquito.h"

#include "swarm/behaviour.h"

namespace tarvosh {

void stepMosquito(Swarm& swarm, Field& field, std::uint8_t n) {
  switch (swarm.state[n]) {
    case Flying: behaviour::stepFlying(swarm, field, n); break;
    case Falling: behaviour::stepFalling(swarm, field, n); break;
    case Climbing: behaviour::stepClimbing(swarm, field, n); break;
    case Dead: break;  // lies in its pool until a swat or the banner moves it
    case Stuck: behaviour::stepStuck(swarm, field, n); break;
    case Diving: behaviour::stepDiving(swarm, field, n); break;
    default: break;
  }
}

}  // namespace tarvosh
