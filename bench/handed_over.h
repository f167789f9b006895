// What the model hands the host per measured iteration: each rectangle is a request to the display,
// and the display copies every pixel of it.
#pragma once

#include <benchmark/benchmark.h>

#include <QRect>
#include <vector>

namespace tarvosh::bench {

class HandedOver {
 public:
  void add(const std::vector<QRect>& rects) {
    rectangles_ += static_cast<double>(rects.size());
    for (const QRect& r : rects) pixels_ += double(r.width()) * r.height();
  }
  // As counters averaged over the iterations: every iteration draws anew, so the last one alone
  // would change with their number.
  void report(benchmark::State& state) const {
    state.counters["rectangles"] = benchmark::Counter(rectangles_, benchmark::Counter::kAvgIterations);
    state.counters["pixels"] = benchmark::Counter(pixels_, benchmark::Counter::kAvgIterations);
  }

 private:
  double rectangles_ = 0;
  double pixels_ = 0;
};

}  // namespace tarvosh::bench
