// A console reporter that also states each benchmark's time per iteration as a share of the game's tick.
#pragma once

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace tarvosh::bench {

// The platform delivers about 64 timer ticks a second.
inline constexpr double tickSeconds = 0.015625;

class TickShareReporter final : public benchmark::ConsoleReporter {
 public:
  // Colours only on a terminal, so a saved report stays plain text.
  TickShareReporter();
  void ReportRuns(const std::vector<Run>& reports) override;
  void Finalize() override;

 private:
  std::vector<std::string> lines_;
};

}  // namespace tarvosh::bench
