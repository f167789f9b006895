// Diving: drifts down and to the right, then flies off down-right at 5 pixels per tick.
#include "swarm/moves.h"
#include "swarm/behaviour.h"

namespace tarvosh::behaviour {

void stepDiving(Swarm& swarm, Field& field, std::uint8_t n) {
  Port& port = field.port;
  const Sprite s = swarm.sprite[n];
  ++swarm.ticks[n];
  moveRight(port, s, static_cast<int>(field.random.below(5)));
  moveDown(port, s, static_cast<int>(field.random.below(5)));
  // The limit is drawn afresh every tick: the dive ends between ticks 22 and 71.
  if (70 - static_cast<int>(field.random.below(50)) < swarm.ticks[n]) {
    swarm.ticks[n] = 0;
    swarm.state[n] = Flying;
    swarm.dirX[n] = 1;
    swarm.dirY[n] = 1;
    swarm.stepX[n] = 5;
    swarm.stepY[n] = 5;
  }
}

}  // namespace tarvosh::behaviour
