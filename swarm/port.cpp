// Names of sprites and pen styles as traces and messages show them.
#include "swarm/port.h"

namespace tarvosh {

namespace {
constexpr const char* namedSpriteNames[namedSpriteCount] = {
    "i1", "i2", "i3", "i4", "i5", "i6", "StaticText1", "pyatno", "hlop", "i7", "i8"};
}

std::string_view penStyleName(PenStyle s) {
  switch (s) {
    case PenStyle::solid: return "solid";
    case PenStyle::dash: return "dash";
    case PenStyle::dot: return "dot";
  }
  return "solid";
}

std::string spriteName(Sprite s) {
  if (s >= 0 && s < namedSpriteCount) return namedSpriteNames[s];
  return "m" + std::to_string(s - firstMosquitoSprite + 1);
}

}  // namespace tarvosh
