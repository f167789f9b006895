// Shares of the tick, printed under the benchmark table with the targets beside them.
#include "bench/tick_share.h"

#include <unistd.h>

#include <cstdio>
#include <string>
#include <string_view>

namespace tarvosh::bench {

namespace {
struct Target {
  std::string_view name{};
  double share = 0;  // the most of a tick it may take
};
constexpr Target targets[] = {{"BM_Round", 0.003}, {"BM_WorstSwat", 0.25}, {"BM_WorstSwatGiantIcon", 1.0},
                              {"BM_SwingGiantSwatter", 1.0}};

std::string targetText(const std::string& name, double share) {
  for (const auto& target : targets) {
    if (target.name != name) continue;
    char text[96];
    std::snprintf(text, sizeof text, "   (target: at most %g%%: %s)", target.share * 100,
                  share <= target.share ? "met" : "MISSED");
    return text;
  }
  return "";
}
// A repeated benchmark's share is its median's (with the repetitions alone reported, the only
// one there is); a benchmark run once, its run's.
bool sharesTheTick(const benchmark::BenchmarkReporter::Run& run) {
  if (run.run_type == benchmark::BenchmarkReporter::Run::RT_Aggregate) return run.aggregate_name == "median";
  return run.repetitions <= 1;
}
}  // namespace

TickShareReporter::TickShareReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}

void TickShareReporter::ReportRuns(const std::vector<Run>& reports) {
  ConsoleReporter::ReportRuns(reports);
  for (const auto& run : reports) {
    if (run.error_occurred || !sharesTheTick(run)) continue;
    const std::string name = run.run_name.function_name;
    const double seconds = run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
    const double share = seconds / tickSeconds;
    char text[160];
    std::snprintf(text, sizeof text, "%-14s %10.4f ms an iteration = %8.3f%% of the 15.625 ms tick", name.c_str(),
                  seconds * 1e3, share * 100);
    std::string line = text + targetText(name, share);
    if (run.run_type == Run::RT_Aggregate) line += " (median of " + std::to_string(run.repetitions) + ")";
    if (const auto rate = run.counters.find("items_per_second"); rate != run.counters.end()) {
      std::snprintf(text, sizeof text, ", %.3g lines a second", static_cast<double>(rate->second));
      line += text;
    }
    lines_.push_back(line);
  }
}

void TickShareReporter::Finalize() {
  ConsoleReporter::Finalize();
  std::printf("\nShares of one tick:\n");
  for (const auto& line : lines_) std::printf("  %s\n", line.c_str());
  std::fflush(stdout);
}

}  // namespace tarvosh::bench
