// The swat: which mosquitoes the swatter catches, the blood splashed around each, and how each falls.
#include "swarm/swatting.h"

#include <algorithm>

namespace tarvosh {

namespace {

struct Box {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

Box boxOf(const Port& window, Sprite s) {
  return {window.left(s), window.top(s), window.width(s), window.height(s)};
}

// Strictly inside: a point on the swatter's edge does not count.
bool strictlyInside(const Box& b, int x, int y) {
  return b.left < x && x < b.left + b.width && b.top < y && y < b.top + b.height;
}

// Only the bottom-right and the top-left corner catch; the other two corners alone let it escape.
bool isHit(const Box& swatter, const Box& mosquito) {
  return strictlyInside(swatter, mosquito.left + mosquito.width, mosquito.top + mosquito.height) ||
         strictlyInside(swatter, mosquito.left, mosquito.top);
}

Rgb bloodRed(Random& random) { return {static_cast<std::uint8_t>(255 - random.below(95)), 0, 0}; }

// One point (x + jitter(a), y + jitter(b)): the vertical offset is drawn before the horizontal one.
struct Point {
  int x = 0;
  int y = 0;
};

Point scatter(Random& random, int x, int y, int a, int b) {
  const int dy = jitter(random, b);
  const int dx = jitter(random, a);
  return {x + dx, y + dy};
}

void splashStroke(Field& field, const Box& m, std::int32_t g, std::int32_t count) {
  Port& wall = field.window;
  Random& random = field.random;
  wall.setPenColor(bloodRed(random));
  wall.setPenWidth(static_cast<int>(random.below(3)));
  if (g % 8 == 0) {
    wall.moveTo(m.left + m.width / 2, m.top + m.height / 2);
    const Point end = scatter(random, m.left, m.top, count / 4, count / 8);
    wall.lineTo(end.x, end.y);
  }
  const Point near = scatter(random, m.left, m.top, count / 3, count / 6);
  wall.setPixel(near.x, near.y, pureRed);
  const Point far = scatter(random, m.left, m.top, count / 2, count / 4);
  wall.setPixel(far.x, far.y, pureRed);
}

// The squashed picture. A file that cannot be read is reported by the window; the mosquito keeps
// its picture and the press carries on, so a broken file never leaves a swat half done.
void squash(Field& field, Sprite s) { field.window.loadPicture(s, "killed.ico"); }

// The splat sprite goes over the centre of the mosquito as it is after the squashed picture loaded.
void stick(Swarm& swarm, Field& field, int n) {
  Port& window = field.window;
  swarm.state[n] = Stuck;
  squash(field, swarm.sprite[n]);
  const Box m = boxOf(window, swarm.sprite[n]);
  window.setLeft(named::pyatno, m.left + m.width / 2 - window.width(named::pyatno) / 2);
  window.setTop(named::pyatno, m.top + m.height / 2 - window.height(named::pyatno) / 2);
  window.setVisible(named::pyatno, true);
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
  const Box swatter = boxOf(field.window, named::hlop);
  // The tables hold 100 mosquitoes; a larger count must not reach past them.
  const int last = std::min<int>(swarm.mosquitoCount, swarmCapacity);
  for (int n = 1; n <= last; ++n) {
    if (isHit(swatter, boxOf(field.window, swarm.sprite[n]))) hit(swarm, field, n);
  }
  swarm.swatFrame = 0;
}

void krov(Swarm& swarm, Field& field, std::int32_t n, std::int32_t count) {
  if (n < 1 || n > swarmCapacity) return;
  const Box m = boxOf(field.window, swarm.sprite[n]);
  field.window.setPenStyle(PenStyle::dash);
  // The stroke loop counts in 16 bits; the spreads still divide the whole count.
  const auto strokes = static_cast<std::uint16_t>(count);
  for (std::int32_t g = 1; g <= strokes; ++g) splashStroke(field, m, g, count);
}

}  // namespace tarvosh
