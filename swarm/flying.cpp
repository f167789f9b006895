// Flying: straight runs at stepX/stepY, turns at the screen edges, random heading changes, rare dives.
#include "swarm/moves.h"
#include "swarm/behaviour.h"

namespace tarvosh::behaviour {

namespace {
constexpr int edgeMargin = 10;
constexpr int oneDiveIn = 1000;

// Tested before the move, so a mosquito may overshoot a margin by one step and turn on the next tick.
void turnAtEdges(Swarm& swarm, const Port& port, std::uint8_t n) {
  const Sprite s = swarm.sprite[n];
  if (port.left(s) >= port.screenWidth() - edgeMargin && swarm.dirX[n] == 1) swarm.dirX[n] = 0;
  if (port.left(s) <= edgeMargin && swarm.dirX[n] == 0) swarm.dirX[n] = 1;
  if (port.top(s) >= port.screenHeight() - edgeMargin && swarm.dirY[n] == 1) swarm.dirY[n] = 0;
  if (port.top(s) <= edgeMargin && swarm.dirY[n] == 0) swarm.dirY[n] = 1;
}

// Possible from ticks 29 on, certain at 52.
void maybeChangeHeading(Swarm& swarm, Random& random, std::uint8_t n) {
  if (swarm.ticks[n] <= 28) return;
  if (random.below(52) >= swarm.ticks[n]) return;
  swarm.stepX[n] = static_cast<std::uint8_t>(random.below(18));
  swarm.stepY[n] = static_cast<std::uint8_t>(random.below(18));
  swarm.ticks[n] = 0;
  swarm.dirY[n] = static_cast<std::uint8_t>(random.below(2));
  swarm.dirX[n] = static_cast<std::uint8_t>(random.below(2));
}
}  // namespace

void stepFlying(Swarm& swarm, Field& field, std::uint8_t n) {
  // A dive starts here but the flying step still runs to its end in this tick.
  if (field.random.below(oneDiveIn) == 0) {
    swarm.ticks[n] = 0;
    swarm.state[n] = Diving;
  }
  turnAtEdges(swarm, field.port, n);
  moveAlongX(field.port, swarm.sprite[n], swarm.dirX[n], swarm.stepX[n]);
  moveAlongY(field.port, swarm.sprite[n], swarm.dirY[n], swarm.stepY[n]);
  maybeChangeHeading(swarm, field.random, n);
  ++swarm.ticks[n];
}

}  // namespace tarvosh::behaviour
