// A replay scenario: the set-up values and the list of events, parsed from text one command a line.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "window/model/mouse_button.h"

namespace tarvosh::replay {

using window::MouseButton;

struct TickCommand {
  std::int64_t rounds = 0;
};
struct MoveCommand {
  int x = 0;
  int y = 0;
};
struct PressCommand {
  MouseButton button = MouseButton::left;
};
struct ReleaseCommand {
  MouseButton button = MouseButton::left;
};
struct Button1Command {};
struct SnapshotCommand {
  std::string file;
};

using Command =
    std::variant<TickCommand, MoveCommand, PressCommand, ReleaseCommand, Button1Command, SnapshotCommand>;

inline constexpr int largestScreenSide = 8192;
inline constexpr std::int64_t mostRoundsPerTick = 100'000'000;

struct Scenario {
  int screenWidth = 1920;
  int screenHeight = 1080;
  int count = 20;                     // the prompt's default answer
  std::optional<std::uint64_t> seed;  // none: from the time of day
  std::string files;                  // empty: the current directory
  std::vector<Command> commands;
};

struct ParseError {
  std::int64_t line = 0;  // a stream of scenario lines may run past 2^31 of them
  std::string message;
};

// A line longer than this is refused: no command needs more, and a runaway line is never held whole.
inline constexpr std::size_t longestLine = 4096;

struct ParseResult {
  std::optional<Scenario> scenario;  // set when the text parsed
  ParseError error;                  // meaningful only when scenario is empty
};

// Takes a scenario one line at a time and hands back each event as it comes, so that a scenario
// of any length is played without being held.
class ScenarioParser {
 public:
  ScenarioParser();
  ~ScenarioParser();
  ScenarioParser(const ScenarioParser&) = delete;
  ScenarioParser& operator=(const ScenarioParser&) = delete;

  struct Taken {
    std::optional<Command> event;    // the event command the line holds, if any
    std::optional<ParseError> error;  // the line is malformed
  };
  // The next line, without its line break. Never throws.
  Taken take(std::string_view line);
  // The set-up values so far; final once the first event has been taken. Its commands stay empty.
  const Scenario& setUp() const;

 private:
  class Lines;
  std::unique_ptr<Lines> lines_;
  std::int64_t count_ = 0;
};

// Never throws: every malformed line becomes an error naming its line (the first one found).
ParseResult parseScenario(std::string_view text);

// A word of the user's as an error message shows it: control characters escaped, and cut to a
// short prefix with "..." after it when longer than `limit` bytes.
std::string shownWord(std::string_view word, std::size_t limit = 40);

// "left", "right", "middle".
std::string_view buttonName(MouseButton b);

}  // namespace tarvosh::replay
