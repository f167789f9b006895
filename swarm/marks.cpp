// The marks mosquitoes leave on the wall: the falling trail, the climbing drip, the pool, the baked splat.
#include "swarm/marks.h"

#include <initializer_list>
#include <utility>

#include "swarm/blood.h"

namespace tarvosh::behaviour {

namespace {
constexpr StrokeSpreads poolSpreads{{45, 18}, {65, 28}, {85, 38}};
}  // namespace

void drawTrail(Field& field, Sprite s) {
  Port& port = field.port;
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
  Port& port = field.port;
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
  field.port.setPenStyle(PenStyle::dash);
  const Box b = boxOf(field.port, s);
  // The round count is 2 x bloodAmount taken as unsigned 16-bit, computed without signed overflow.
  const auto rounds = static_cast<std::uint16_t>(static_cast<std::uint32_t>(swarm.bloodAmount) * 2u);
  bloodStrokes(field, b, rounds, poolSpreads);
}

void bakeSplat(Swarm& swarm, Field& field) {
  Port& port = field.port;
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
