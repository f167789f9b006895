// The worst press: 100 mosquitoes all under the swatter and every splash at its 600 strokes.
#include <benchmark/benchmark.h>

#include "swarm/seeding.h"
#include "swarm/swatting.h"
#include "swarm/swarm.h"
#include "window/model/play_model.h"

namespace tarvosh::bench {
namespace {

// The game's generator, except that the one draw of four, which picks a splash's size, always picks the largest.
class LargestSplash final : public Random {
 public:
  void seed() override { inner_.seed(); }
  std::uint32_t below(std::uint32_t n) override { return n == 4 ? 0 : inner_.below(n); }

 private:
  Generator inner_{7};
};

// Top-left corners strictly inside the swatter's box at (168, 168), 45 x 180: every mosquito is hit.
void gatherUnderTheSwatter(Swarm& swarm, Port& port) {
  for (int n = 1; n <= swarm.mosquitoCount; ++n) {
    port.setLeft(swarm.sprite[n], 169 + n % 43);
    port.setTop(swarm.sprite[n], 169 + (n * 17) % 178);
  }
}

void BM_WorstSwat(benchmark::State& state) {
  window::PlayModel model(1920, 1080);
  model.setPictureFolder(TARVOSH_PICTURE_DIR);
  LargestSplash random;
  Swarm swarm;
  swarm.mosquitoCount = 100;
  Field field{model, random};
  FormCreate(swarm, field);
  gatherUnderTheSwatter(swarm, model);
  model.repaint();
  model.takeChangedRects();
  bool failed = false;
  for (auto _ : state) {
    hlopMouseDown(swarm, field);
    model.repaint();
    benchmark::DoNotOptimize(model.takeChangedRects());
    failed = !model.takeLoadErrors().empty() || failed;  // taken as a host takes them, after each press
  }
  if (failed) state.SkipWithError("a picture file could not be read");
}
BENCHMARK(BM_WorstSwat)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tarvosh::bench
