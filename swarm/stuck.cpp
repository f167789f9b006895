// Stuck: held under the splat sprite until released into a fall, which leaves the splat to be baked.
#include "swarm/behaviour.h"

namespace tarvosh::behaviour {

// Possible from ticks 26 on, certain at 50.
void stepStuck(Swarm& swarm, Field& field, std::uint8_t n) {
  ++swarm.ticks[n];
  if (swarm.ticks[n] <= 25) return;
  if (field.random.below(50) >= swarm.ticks[n]) return;
  swarm.ticks[n] = 0;
  swarm.state[n] = Falling;
  field.port.assignPicture(swarm.sprite[n], named::i3);
  swarm.stainPending = true;
}

}  // namespace tarvosh::behaviour
