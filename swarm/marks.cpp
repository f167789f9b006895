// The marks mosquitoes leave on the wall: the falling trail, the climbing drip, the pool, the baked splat.
#include "swarm/marks.h"

#include <initializer_list>
#include <utility>

namespace tarvosh::behaviour {

namespace {
// Every scattered point draws its vertical offset before its horizontal one.
struct Offset {
  int dx = 0;
  int dy = 0;
};

Offset scatter(Random& random, int kx, int ky) {
  const int dy = jitter(random, ky);
  const int dx = jitter(random, kx);
  return {dx, dy};
}

Rgb bloodRed(Random& random) { return Rgb{static_cast<std::uint8_t>(255 - random.below(95)), 0, 0}; }

void poolRound(Field& field, Sprite s, std::uint32_t g) {
  Port& port = field.window;
  Random& random = field.random;
  port.setPenColor(bloodRed(random));
  port.setPenWidth(static_cast<int>(random.below(3)));
  if (g % 8 == 0) {
    port.moveTo(port.left(s) + port.width(s) / 2, port.top(s) + port.height(s) / 2);
    const Offset o = scatter(random, 45, 18);
    port.lineTo(port.left(s) + o.dx, port.top(s) + o.dy);
  }
  const Offset near = scatter(random, 65, 28);
  port.setPixel(port.left(s) + near.dx, port.top(s) + near.dy, pureRed);
  const Offset far = scatter(random, 85, 38);
  port.setPixel(port.left(s) + far.dx, port.top(s) + far.dy, pureRed);
}
}  // namespace

void drawTrail(Field& field, Sprite s) {
  Port& port = field.window;
  port.setPenColor(pureRed);
  port.setPenWidth(3);
  port.setPenStyle(PenStyle::dot);  // at width 3 a dotted pen draws solid
  port.moveTo(port.left(s), port.top(s));
  for (int i = 0; i < 5; ++i) {
    const Offset o = scatter(field.random, 5, 5);
    port.lineTo(port.left(s) + o.dx, port.top(s) + o.dy);
  }
}

void drawDrip(Field& field, Sprite s) {
  Port& port = field.window;
  port.setPenColor(pureRed);
  port.setPenWidth(1);
  port.setPenStyle(PenStyle::dot);
  for (int i = 0; i < 5; ++i) {
    const int x = port.left(s) + port.width(s) / 4;
    const int y = port.top(s) + port.height(s);
    port.moveTo(x, y);
    const Offset o = scatter(field.random, 5, 5);
    port.lineTo(x + o.dx, y + o.dy);
  }
}

void drawPool(const Swarm& swarm, Field& field, Sprite s) {
  field.window.setPenStyle(PenStyle::dash);
  // The round count is 2 x bloodAmount taken as unsigned 16-bit, computed without signed overflow.
  const auto rounds = static_cast<std::uint16_t>(static_cast<std::uint32_t>(swarm.bloodAmount) * 2u);
  for (std::uint32_t g = 1; g <= rounds; ++g) poolRound(field, s, g);
}

void bakeSplat(Swarm& swarm, Field& field) {
  Port& port = field.window;
  port.setVisible(named::pyatno, false);
  const int p = port.left(named::pyatno);
  const int q = port.top(named::pyatno);
  const bool loaded = port.loadBitmap("pyatno.bmp");
  // Cleared even when the file is missing, so one failure does not make every later fall fail again;
  // the window tells the user.
  swarm.stainPending = false;
  if (!loaded) return;
  for (const auto& [x, y] : {std::pair{p - 20, q - 20}, std::pair{p - 20, q + 20}, std::pair{p + 20, q - 20},
                            std::pair{p + 20, q + 20}, std::pair{p, q}})
    port.drawBitmap(x, y);
}

}  // namespace tarvosh::behaviour
