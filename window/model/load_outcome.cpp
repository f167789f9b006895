// The texts of a failed load, each a sentence as the box shows it.
#include "window/model/load_outcome.h"

namespace tarvosh::window {

namespace {
std::string sentence(std::string text) { return text + '.'; }
}  // namespace

std::string cannotOpen(std::string_view file) { return sentence("Cannot open file " + std::string(file)); }

std::string notValid(Picture::Kind kind) {
  return sentence(kind == Picture::Kind::icon ? "Icon image is not valid" : "Bitmap image is not valid");
}

std::string unknownExtension(std::string_view file) {
  const auto dot = file.rfind('.');
  const std::string_view ext = dot == std::string_view::npos ? "" : file.substr(dot);
  return sentence("Unknown picture file extension (" + std::string(ext) + ")");
}

}  // namespace tarvosh::window
