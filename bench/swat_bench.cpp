// The worst press: 100 mosquitoes all under the swatter and every splash at its 600 strokes.
#include <benchmark/benchmark.h>

#include <string>

#include "swarm/seeding.h"
#include "swarm/swatting.h"
#include "bench/handed_over.h"
#include "bench/hostile_folder.h"
#include "swarm/swarm.h"
#include "window/model/play_model.h"

namespace tarvosh::bench {
namespace {

// The game's generator, except that the one draw of four, which picks a splash's size, always picks the largest.
// A 600-stroke splash makes no draw of four itself, so its draws may go to the generator directly.
class LargestSplash final : public Random {
 public:
  void seed() override { inner_.seed(); }
  std::uint32_t below(std::uint32_t n) override { return n == 4 ? 0 : inner_.below(n); }
  Generator* direct() override { return &inner_; }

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

// True when a load failed.
bool worstSwat(benchmark::State& state, const std::string& pictures) {
  window::PlayModel model(1920, 1080);
  model.setPictureFolder(pictures);
  LargestSplash random;
  Swarm swarm;
  swarm.mosquitoCount = 100;
  Field field{model, random};
  FormCreate(swarm, field);
  gatherUnderTheSwatter(swarm, model);
  model.repaint();
  model.takeChangedRects();
  bool failed = false;
  HandedOver handed;
  for (auto _ : state) {
    hlopMouseDown(swarm, field);
    model.repaint();
    handed.add(model.takeChangedRects());
    failed = !model.takeLoadErrors().empty() || failed;  // taken as a host takes them, after each press
    model.handlerEnded();  // as the game's Play does after each handler
  }
  handed.report(state);
  return failed;
}

void BM_WorstSwat(benchmark::State& state) {
  if (worstSwat(state, TARVOSH_PICTURE_DIR)) state.SkipWithError("a picture file could not be read");
}
BENCHMARK(BM_WorstSwat)->Unit(benchmark::kMillisecond);

// The same with a 4096 x 4096 PNG icon as killed.ico: refused at every squash, decoded never.
void BM_WorstSwatGiantIcon(benchmark::State& state) {
  if (!worstSwat(state, hostileFolder().path())) state.SkipWithError("the giant icon was not refused");
}
BENCHMARK(BM_WorstSwatGiantIcon)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tarvosh::bench
