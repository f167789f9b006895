// Names of sprites and pen styles as traces and messages show them, and strokes as the single
// operations they are.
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

void Port::drawStrokes(std::span<const Stroke> strokes) {
  for (const Stroke& s : strokes) {
    setPenColor(s.color);
    setPenWidth(s.width);
    if (s.hasLine) {
      moveTo(s.lineFrom.x, s.lineFrom.y);
      lineTo(s.lineTo.x, s.lineTo.y);
    }
    setPixel(s.near.x, s.near.y, pureRed);
    setPixel(s.far.x, s.far.y, pureRed);
  }
}

}  // namespace tarvosh
