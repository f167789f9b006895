// A picture load that failed, as the window hands it to its host.
#pragma once

#include <string>

namespace tarvosh::window {

// message has no final full stop: "Cannot open file hlopushka.bmp", "Bitmap image is not valid".
struct LoadError {
  std::string file;
  std::string message;
  friend bool operator==(const LoadError&, const LoadError&) = default;
};

}  // namespace tarvosh::window
