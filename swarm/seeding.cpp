// FormCreate: the swarm-wide starting values and one sprite per mosquito on a diagonal of the screen.
#include "swarm/seeding.h"

namespace tarvosh {

namespace {
// Mosquito n of count starts at (n x 900 div count, n x 600 div count), facing right, picture i1.
void seedMosquito(Swarm& swarm, Field& field, int n) {
  Port& port = field.port;
  Random& random = field.random;
  const int count = swarm.liveCount();
  // The port's new sprite is already auto-sized and above every sprite made before it.
  const Sprite s = port.createSprite();
  swarm.sprite[n] = s;
  port.setLeft(s, n * 900 / count);
  port.setTop(s, n * 600 / count);
  swarm.stepX[n] = static_cast<std::uint8_t>(random.below(8));
  swarm.stepY[n] = static_cast<std::uint8_t>(random.below(8));
  swarm.ticks[n] = 0;
  swarm.dirY[n] = static_cast<std::uint8_t>(random.below(2));
  swarm.dirX[n] = static_cast<std::uint8_t>(random.below(2));
  swarm.flap[n] = 1;
  port.assignPicture(s, named::i1);
  swarm.state[n] = Flying;
}
}  // namespace

void FormCreate(Swarm& swarm, Field& field) {
  swarm.bloodAmount = 100;
  swarm.stainPending = false;
  field.random.seed();
  swarm.swatFrame = neverSwung;
  field.port.hidePointer();
  for (int n = 1; n <= swarm.liveCount(); ++n) seedMosquito(swarm, field, n);
}

}  // namespace tarvosh
