// The blood stroke: its draws in the one order both the splash and the pool rely on.
#include "swarm/blood.h"

namespace tarvosh {

namespace {
Rgb bloodRed(Random& random) { return {static_cast<std::uint8_t>(255 - random.below(95)), 0, 0}; }
}  // namespace

void bloodStroke(Field& field, const Box& b, int g, const StrokeSpreads& spreads) {
  Port& port = field.port;
  Random& random = field.random;
  port.setPenColor(bloodRed(random));
  port.setPenWidth(static_cast<int>(random.below(3)));
  if (g % 8 == 0) {
    port.moveTo(b.left + b.width / 2, b.top + b.height / 2);
    const Offset end = scatter(random, spreads.line.x, spreads.line.y);
    port.lineTo(b.left + end.dx, b.top + end.dy);
  }
  const Offset near = scatter(random, spreads.near.x, spreads.near.y);
  port.setPixel(b.left + near.dx, b.top + near.dy, pureRed);
  const Offset far = scatter(random, spreads.far.x, spreads.far.y);
  port.setPixel(b.left + far.dx, b.top + far.dy, pureRed);
}

}  // namespace tarvosh
