// One round of play with 100 mosquitoes flying on a 1920 x 1080 screen: tick, repaint, the flushed change list.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <vector>

#include "bench/handed_over.h"
#include "swarm/seeding.h"
#include "swarm/tick.h"
#include "swarm/swarm.h"
#include "window/model/play_model.h"

namespace tarvosh::bench {
namespace {

// The rounds of a flying swarm; `between` runs outside the timing after each round.
template <class Between>
void rounds(benchmark::State& state, Between between) {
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
    between(state);
  }
  handed.report(state);
}

void BM_Round(benchmark::State& state) {
  rounds(state, [](benchmark::State&) {});
}
BENCHMARK(BM_Round)->Unit(benchmark::kMicrosecond);

// As the game meets the wall: between two ticks the X server and the rest of the machine have
// run, so the wall is no longer in this core's caches. 64 MB written between rounds evicts it.
void BM_RoundCold(benchmark::State& state) {
  std::vector<std::byte> elsewhere(std::size_t{64} << 20);
  std::byte mark{0};
  rounds(state, [&](benchmark::State& s) {
    s.PauseTiming();
    mark = static_cast<std::byte>(static_cast<unsigned>(mark) + 1);
    for (std::size_t i = 0; i < elsewhere.size(); i += 64) elsewhere[i] = mark;
    benchmark::DoNotOptimize(elsewhere.data());
    s.ResumeTiming();
  });
}
// A fixed count: each round waits milliseconds on the eviction, outside its own time.
BENCHMARK(BM_RoundCold)->Unit(benchmark::kMicrosecond)->Iterations(300);

}  // namespace
}  // namespace tarvosh::bench
