// The swat: which mosquitoes the swatter catches, the blood splashed around each, and how each falls.
#include "swarm/swatting.h"

#include "swarm/blood.h"

namespace tarvosh {

namespace {

// Strictly inside: a point on the swatter's edge does not count.
bool strictlyInside(const Box& b, int x, int y) {
  return b.left < x && x < b.left + b.width && b.top < y && y < b.top + b.height;
}

// Only the bottom-right and the top-left corner catch; the other two corners alone let it escape.
bool isHit(const Box& swatter, const Box& mosquito) {
  return strictlyInside(swatter, mosquito.left + mosquito.width, mosquito.top + mosquito.height) ||
         strictlyInside(swatter, mosquito.left, mosquito.top);
}

// The splash grows with its count: the spreads divide the whole count.
StrokeSpreads splashSpreads(std::int32_t count) {
  return {{count / 4, count / 8}, {count / 3, count / 6}, {count / 2, count / 4}};
}

// The squashed picture. A file that cannot be read is reported by the window; the mosquito keeps
// its picture and the press carries on, so a broken file never leaves a swat half done.
void squash(Field& field, Sprite s) { field.port.loadPicture(s, "killed.ico"); }

// The splat sprite goes over the centre of the mosquito as it is after the squashed picture loaded.
void stick(Swarm& swarm, Field& field, int n) {
  Port& port = field.port;
  swarm.state[n] = Stuck;
  squash(field, swarm.sprite[n]);
  const Box m = boxOf(port, swarm.sprite[n]);
  port.setLeft(named::pyatno, m.left + m.width / 2 - port.width(named::pyatno) / 2);
  port.setTop(named::pyatno, m.top + m.height / 2 - port.height(named::pyatno) / 2);
  port.setVisible(named::pyatno, true);
  swarm.lastHitWasFlying = false;
}

void hit(Swarm& swarm, Field& field, int n) {
  krov(swarm, field, n, (6 - static_cast<std::int32_t>(field.random.below(4))) * swarm.bloodAmount);
  swarm.ticks[n] = 0;
  swarm.lastHitWasFlying = swarm.state[n] == Flying;
  swarm.state[n] = Falling;
  const auto look = field.random.below(7);
  if (look == 0) {
    stick(swarm, field, n);
  } else if (look <= 3) {
    squash(field, swarm.sprite[n]);
  }
}

}  // namespace

void hlopMouseDown(Swarm& swarm, Field& field) {
  const Box swatter = boxOf(field.port, named::hlop);
  for (int n = 1; n <= swarm.liveCount(); ++n) {
    if (isHit(swatter, boxOf(field.port, swarm.sprite[n]))) hit(swarm, field, n);
  }
  swarm.swatFrame = swingStart;
}

void krov(Swarm& swarm, Field& field, std::int32_t n, std::int32_t count) {
  if (n < 1 || n > swarmCapacity) return;
  const Box m = boxOf(field.port, swarm.sprite[n]);
  field.port.setPenStyle(PenStyle::dash);
  // The stroke loop counts in 16 bits; the spreads still divide the whole count.
  const auto strokes = static_cast<std::uint16_t>(count);
  const StrokeSpreads spreads = splashSpreads(count);
  bloodStrokes(field, m, strokes, spreads);
}

}  // namespace tarvosh
