// The runner's command line and the playing of a whole scenario, with its messages and exit codes.
#pragma once

#include <istream>
#include <optional>
#include <ostream>
#include <string>

#include "tools/replay/scenario.h"

namespace tarvosh::replay {

struct Arguments {
  std::string scenario;
  std::string trace;  // empty: no trace
};

// SCENARIO [--trace FILE], neither of them empty; nothing when the command line is not of that form.
std::optional<Arguments> argumentsOf(int argc, const char* const* argv);

inline constexpr int exitPlayed = 0;
inline constexpr int exitFileFailed = 1;     // a file could not be read or written
inline constexpr int exitBadScenario = 2;    // a malformed line, or a folder given as the scenario

// Reads and plays the scenario file; messages go to err, the seed (when drawn) to out.
int runScenarioFile(const Arguments& arguments, std::ostream& out, std::ostream& err);

// Plays the scenario read from `in` line by line as it is read, so its length costs no memory;
// `name` is the file the messages name.
int playScenarioStream(std::istream& in, const std::string& name, const std::string& trace, std::ostream& out,
                       std::ostream& err);

}  // namespace tarvosh::replay
