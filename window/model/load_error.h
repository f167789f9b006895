// Picture loads as the window hands them to its host: a failure, and any load with its outcome.
#pragma once

#include <optional>
#include <string>

namespace tarvosh::window {

// message has no final full stop: "Cannot open file hlopushka.bmp", "Bitmap image is not valid".
struct LoadError {
  std::string file;
  std::string message;
  friend bool operator==(const LoadError&, const LoadError&) = default;
};

struct LoadOutcome {
  std::string file;
  std::optional<std::string> failure;  // the message as in LoadError; none when the load worked
};

}  // namespace tarvosh::window
