// The blood stroke: its draws in the one order both the splash and the pool rely on.
#include "swarm/blood.h"

#include <array>

namespace tarvosh {

namespace {

template <class Source>
Rgb bloodRed(Source& random) {
  return {static_cast<std::uint8_t>(255 - random.below(95)), 0, 0};
}

// Stroke g's draws, each port operation handed to `pen` as soon as the draws it needs are made:
// so a trace shows every operation after its own draws and before the next ones.
template <class Source, class Pen>
void stroke(Source& random, Pen& pen, const Box& b, int g, const StrokeSpreads& spreads) {
  pen.setPenColor(bloodRed(random));
  pen.setPenWidth(static_cast<int>(random.below(3)));
  if (g % 8 == 0) {
    pen.moveTo(b.left + b.width / 2, b.top + b.height / 2);
    const Offset end = scatter(random, spreads.line.x, spreads.line.y);
    pen.lineTo(b.left + end.dx, b.top + end.dy);
  }
  const Offset near = scatter(random, spreads.near.x, spreads.near.y);
  pen.setPixel(b.left + near.dx, b.top + near.dy, pureRed);
  const Offset far = scatter(random, spreads.far.x, spreads.far.y);
  pen.setPixel(b.left + far.dx, b.top + far.dy, pureRed);
}

// Writes a stroke's operations down instead of making them; the dots are pure red by definition.
struct StrokeRecorder {
  Stroke& stroke;
  bool nearSet = false;

  void setPenColor(Rgb c) { stroke.color = c; }
  void setPenWidth(int w) { stroke.width = w; }
  void moveTo(int x, int y) {
    stroke.hasLine = true;
    stroke.lineFrom = {x, y};
  }
  void lineTo(int x, int y) { stroke.lineTo = {x, y}; }
  void setPixel(int x, int y, Rgb) {
    (nearSet ? stroke.far : stroke.near) = {x, y};
    nearSet = true;
  }
};

// Nothing sees the draws, so they are all made first, on the generator itself, and the port gets
// the strokes a batch at a time: the wall ends the same as with every operation made in turn.
// The draws are made on a copy of the generator, whose state then stays in registers (the
// strokes' bytes could alias the generator's own), and the copy is put back before the port is called.
void batchedStrokes(Generator& generator, Port& port, const Box& b, int count, const StrokeSpreads& spreads) {
  std::array<Stroke, 64> batch;
  for (int g = 1; g <= count;) {
    std::size_t n = 0;
    Generator random = generator;
    for (; n < batch.size() && g <= count; ++n, ++g) {
      batch[n] = Stroke{};
      StrokeRecorder recorder{batch[n]};
      stroke(random, recorder, b, g, spreads);
    }
    generator = random;
    port.drawStrokes(std::span<const Stroke>(batch.data(), n));
  }
}

}  // namespace

void bloodStrokes(Field& field, const Box& b, int count, const StrokeSpreads& spreads) {
  if (Generator* generator = field.random.direct()) {
    batchedStrokes(*generator, field.port, b, count, spreads);
    return;
  }
  for (int g = 1; g <= count; ++g) stroke(field.random, field.port, b, g, spreads);
}

}  // namespace tarvosh
