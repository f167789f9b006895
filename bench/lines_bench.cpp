// The rasteriser's 1-pixel dashed lines, of the lengths a splash draws, counted as lines a second.
#include <benchmark/benchmark.h>

#include "swarm/random.h"
#include "window/model/play_model.h"

namespace tarvosh::bench {
namespace {

// One 600-stroke splash draws 75 lines from a sprite's centre out to 149 pixels sideways and 74 up or down.
constexpr int linesPerSplash = 75;

void BM_Lines(benchmark::State& state) {
  window::PlayModel model(1920, 1080);
  Generator random(11);
  random.seed();
  model.setPenStyle(PenStyle::dash);
  model.setPenWidth(1);
  model.setPenColor(pureRed);
  for (auto _ : state) {
    for (int i = 0; i < linesPerSplash; ++i) {
      model.moveTo(960, 540);
      model.lineTo(960 + jitter(random, 150), 540 + jitter(random, 75));
    }
  }
  state.SetItemsProcessed(state.iterations() * linesPerSplash);
  state.SetLabel("one iteration: a splash's 75 lines");
}
BENCHMARK(BM_Lines)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tarvosh::bench
