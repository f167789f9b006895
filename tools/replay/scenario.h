// A replay scenario: the set-up values and the list of events, parsed from text one command a line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tarvosh::replay {

enum class PointerButton { left, right, middle };

struct TickCommand {
  std::int64_t rounds = 0;
};
struct MoveCommand {
  int x = 0;
  int y = 0;
};
struct PressCommand {
  PointerButton button = PointerButton::left;
};
struct ReleaseCommand {
  PointerButton button = PointerButton::left;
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
  int line = 0;
  std::string message;
};

struct ParseResult {
  std::optional<Scenario> scenario;  // set when the text parsed
  ParseError error;                  // meaningful only when scenario is empty
};

// Never throws: every malformed line becomes an error naming its line (the first one found).
ParseResult parseScenario(std::string_view text);

// "left", "right", "middle".
std::string_view buttonName(PointerButton b);

}  // namespace tarvosh::replay
