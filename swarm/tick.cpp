// Timer1Timer: the swatter's swing, then for each mosquito its wing frame and its step.
#include "swarm/tick.h"

#include "swarm/step_mosquito.h"

namespace tarvosh {

namespace {
// The swing picture, then the rest picture; the swing then idles at swingDone.
// A picture that cannot be read is reported by the window; the swing goes on as if it had loaded,
// so the failure is neither retried nor reported on every later tick, and the mosquitoes still step.
void swing(Swarm& swarm, Port& port) {
  if (swarm.swatFrame == swingStart) swarm.swatAnimating = true;
  if (!swarm.swatAnimating) return;
  if (swarm.swatFrame == swingPictureFrame) port.loadPicture(named::hlop, "hlopushka2.bmp");
  if (swarm.swatFrame == restPictureFrame) {
    swarm.swatAnimating = false;
    port.loadPicture(named::hlop, "hlopushka.bmp");
  }
  ++swarm.swatFrame;
}

// Shows the first or the second picture of a pair, by flap, and flips flap.
void showFrame(Swarm& swarm, Port& port, int n, Sprite first, Sprite second) {
  if (swarm.flap[n] != 0) {
    port.assignPicture(swarm.sprite[n], first);
    swarm.flap[n] = 0;
  } else {
    port.assignPicture(swarm.sprite[n], second);
    swarm.flap[n] = 1;
  }
}

// Chosen from the state, facing and ticks the previous step left.
void wingFrame(Swarm& swarm, Port& port, int n) {
  switch (swarm.state[n]) {
    case Flying:
      if (swarm.dirX[n] == 1) showFrame(swarm, port, n, named::i1, named::i2);
      else showFrame(swarm, port, n, named::i3, named::i4);
      break;
    case Climbing:
      if (swarm.ticks[n] % 3 == 0) showFrame(swarm, port, n, named::i5, named::i6);
      break;
    case Diving:
      if (swarm.ticks[n] % 2 == 0) showFrame(swarm, port, n, named::i7, named::i8);
      break;
    default: break;  // falling, dead and stuck mosquitoes keep the picture they have
  }
}
}  // namespace

void Timer1Timer(Swarm& swarm, Field& field) {
  swing(swarm, field.port);
  for (int n = 1; n <= swarm.liveCount(); ++n) {
    wingFrame(swarm, field.port, n);
    stepMosquito(swarm, field, static_cast<std::uint8_t>(n));
  }
}

}  // namespace tarvosh
