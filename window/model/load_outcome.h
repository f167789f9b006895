// A picture or bitmap load as the window hands it to its host, and the texts a failed one is told with.
#pragma once

#include <string>
#include <string_view>

#include "window/model/picture.h"

namespace tarvosh::window {

struct LoadOutcome {
  std::string file;
  // Empty when the load worked; else what the box says, one sentence with its full stop:
  // "Cannot open file hlopushka.bmp.", "Bitmap image is not valid."
  std::string message;
  bool failed() const { return !message.empty(); }
  friend bool operator==(const LoadOutcome&, const LoadOutcome&) = default;
};

// "Cannot open file <file>.", with the name exactly as the game passes it.
std::string cannotOpen(std::string_view file);
// "Bitmap image is not valid." or "Icon image is not valid.".
std::string notValid(Picture::Kind kind);
// "Unknown picture file extension (.png).", the extension as the name has it.
std::string unknownExtension(std::string_view file);

}  // namespace tarvosh::window
