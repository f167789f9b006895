// The runner's command line and the playing of a whole scenario, with its messages and exit codes.
#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "tools/replay/scenario.h"

namespace tarvosh::replay {

struct Arguments {
  std::string scenario;
  std::string trace;  // empty: no trace
};

// SCENARIO [--trace FILE]; nothing when the command line is not of that form.
std::optional<Arguments> argumentsOf(int argc, const char* const* argv);

inline constexpr int exitPlayed = 0;
inline constexpr int exitFileFailed = 1;     // a file could not be read or written
inline constexpr int exitBadScenario = 2;

// Reads and plays the scenario file; messages go to err, the seed (when drawn) to out.
int runScenarioFile(const Arguments& arguments, std::ostream& out, std::ostream& err);

// Plays a parsed scenario, writing its trace when one is given.
int playScenario(const Scenario& scenario, std::ostream* trace, std::ostream& out, std::ostream& err);

}  // namespace tarvosh::replay
