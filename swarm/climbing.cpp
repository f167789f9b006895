// Climbing: crawls up and to the right dripping blood until near the top or the right edge.
#include "swarm/marks.h"
#include "swarm/moves.h"
#include "swarm/behaviour.h"

namespace tarvosh::behaviour {

void stepClimbing(Swarm& swarm, Field& field, std::uint8_t n) {
  Port& port = field.port;
  const Sprite s = swarm.sprite[n];
  ++swarm.ticks[n];
  moveRight(port, s, static_cast<int>(field.random.below(2)));
  moveUp(port, s, static_cast<int>(field.random.below(4)));
  // It flies on with the headings and vertical speed it had before the fall, and the fall's drift.
  if (port.top(s) < 30 || port.left(s) > port.screenWidth() - 60) {
    swarm.ticks[n] = 0;
    swarm.state[n] = Flying;
  }
  drawDrip(field, s);
}

}  // namespace tarvosh::behaviour
