// A swing with a player's own huge swatter pictures in place: what its two loads cost after the first.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/hostile_folder.h"
#include "swarm/seeding.h"
#include "swarm/tick.h"
#include "window/model/play_model.h"

namespace tarvosh::bench {
namespace {

// The four ticks of one swing (swing picture, then rest picture), with their repaints; no
// mosquitoes. Returns the number of loads the first swing's two loads failed.
std::size_t swings(benchmark::State& state, const std::string& pictures) {
  window::PlayModel model(1920, 1080);
  model.setPictureFolder(pictures);
  Generator random(5);
  Swarm swarm;
  swarm.mosquitoCount = 0;
  Field field{model, random};
  FormCreate(swarm, field);
  auto swing = [&] {
    swarm.swatFrame = 0;
    for (int tick = 0; tick < 4; ++tick) {
      Timer1Timer(swarm, field);
      model.repaint();
      benchmark::DoNotOptimize(model.takeChangedRects());
    }
  };
  swing();  // the first load
  const std::size_t failed = model.takeLoadErrors().size();
  for (auto _ : state) {
    swing();
    benchmark::DoNotOptimize(model.takeLoadErrors());  // the host takes them after every handler
  }
  return failed;
}

// 4096 x 4096: refused at every load, decoded never.
void BM_SwingGiantSwatter(benchmark::State& state) {
  if (swings(state, hostileFolder().path()) != 2) state.SkipWithError("the giant pictures were not refused");
}
BENCHMARK(BM_SwingGiantSwatter)->Unit(benchmark::kMicrosecond);

// 1920 x 1080: taken, decoded once, and shown cropped to the swatter's box at every swing.
void BM_SwingScreenSizedSwatter(benchmark::State& state) {
  if (swings(state, screenSizedFolder().path()) != 0) state.SkipWithError("a screen-sized picture was refused");
}
BENCHMARK(BM_SwingScreenSizedSwatter)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tarvosh::bench
