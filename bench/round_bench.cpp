// One round of play with 100 mosquitoes flying on a 1920 x 1080 screen: tick, repaint, the flushed change list.
#include <benchmark/benchmark.h>

#include <vector>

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
  double rectangles = 0;
  double pixels = 0;
  for (auto _ : state) {
    Timer1Timer(swarm, field);
    model.repaint();
    const std::vector<QRect> changed = model.takeChangedRects();
    rectangles += static_cast<double>(changed.size());
    for (const QRect& r : changed) pixels += double(r.width()) * r.height();
  }
  // What the host is handed a round, on average: each rectangle is a request to the display, and
  // the display copies every pixel of it.
  state.counters["rectangles"] = benchmark::Counter(rectangles, benchmark::Counter::kAvgIterations);
  state.counters["pixels"] = benchmark::Counter(pixels, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_Round)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tarvosh::bench
