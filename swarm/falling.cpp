// Falling: drops ever faster with a red trail, bakes a pending splat, and lands dead or alive.
#include "swarm/marks.h"
#include "swarm/moves.h"
#include "swarm/behaviour.h"

namespace tarvosh::behaviour {

namespace {
constexpr int landingBand = 45;
constexpr std::uint8_t bakingTick = 3;

// The drift never exceeds the speed held before the fall; a fall drifts only after a hit in flight.
void chooseDrift(Swarm& swarm, Random& random, std::uint8_t n) {
  if (random.below(4) == 0) swarm.stepX[n] = 0;
  else swarm.stepX[n] = static_cast<std::uint8_t>(random.below(swarm.stepX[n] + 1u));
  if (!swarm.lastHitWasFlying) swarm.stepX[n] = 0;
}

void land(Swarm& swarm, Field& field, std::uint8_t n) {
  Port& port = field.port;
  const Sprite s = swarm.sprite[n];
  if (port.top(s) > port.screenHeight())
    port.setTop(s, port.screenHeight() - static_cast<int>(field.random.below(landingBand)));
  swarm.ticks[n] = 0;
  // One landing in four survives.
  swarm.state[n] = field.random.below(4) == 1 ? Climbing : Dead;
  if (swarm.state[n] == Dead) drawPool(swarm, field, s);
}
}  // namespace

void stepFalling(Swarm& swarm, Field& field, std::uint8_t n) {
  Port& port = field.port;
  const Sprite s = swarm.sprite[n];
  if (swarm.ticks[n] == 0) chooseDrift(swarm, field.random, n);
  ++swarm.ticks[n];
  if (swarm.ticks[n] == bakingTick && swarm.stainPending) bakeSplat(swarm, field);
  moveAlongX(port, s, swarm.dirX[n], swarm.stepX[n]);
  moveDown(port, s, swarm.ticks[n] * 10);
  drawTrail(field, s);
  if (port.top(s) >= port.screenHeight() - landingBand) land(swarm, field, n);
}

}  // namespace tarvosh::behaviour
