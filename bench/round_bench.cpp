// One round of play with 100 mosquitoes flying on a 1920 x 1080 screen: tick, repaint, the flushed change list.
#include <benchmark/benchmark.h>

#include "bench/handed_over.h"
#include "swarm/seeding.h"
#include "swarm/tick.h"
#include "swarm/swarm.h"
#include "window/model/play_model.h"

namespace tarvosh::bench {
namespace {

void BM_Round(benchmark::State& state) {
  window::PlayModel model(1920, 1080);
  model.setPictureFolder(TARVOSH_PICTURE_DIR);
  Generator random(20240611);
  Swarm swarm;
  swarm.mosquitoCount = 100;
  Field field{model, random};
  FormCreate(swarm, field);
  model.repaint();
  model.takeChangedRects();
  HandedOver handed;
  for (auto _ : state) {
    Timer1Timer(swarm, field);
    model.repaint();
    handed.add(model.takeChangedRects());
  }
  handed.report(state);
}
BENCHMARK(BM_Round)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tarvosh::bench
