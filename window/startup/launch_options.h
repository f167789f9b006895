// What the command line asks of one game, read once by main and handed whole to the play window.
#pragma once

#include <QString>
#include <cstdint>
#include <filesystem>
#include <optional>

namespace tarvosh {

struct LaunchOptions {
  std::optional<std::uint8_t> count{};  // -n: play this many without asking; none: the count prompt asks
  QString screen{};                     // --screen: a name or an index; empty for the primary screen
  std::optional<std::uint64_t> seed{};  // --seed: the random source's seed; none: the time of day
  std::filesystem::path pictures{};     // --pictures: the folder of the picture files; empty: the current one
  bool verbose = false;                 // --verbose: say on stderr the seed and the greeting's face
};

}  // namespace tarvosh
