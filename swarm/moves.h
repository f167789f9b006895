// Sprite moves as the mosquito steps make them: each one a single write of Left or Top.
#pragma once

#include <cstdint>

#include "swarm/port.h"

namespace tarvosh::behaviour {

inline void moveRight(Port& port, Sprite s, int k) { port.setLeft(s, port.left(s) + k); }
inline void moveLeft(Port& port, Sprite s, int k) { port.setLeft(s, port.left(s) - k); }
inline void moveDown(Port& port, Sprite s, int k) { port.setTop(s, port.top(s) + k); }
inline void moveUp(Port& port, Sprite s, int k) { port.setTop(s, port.top(s) - k); }

// Right when dirX is 1, else left; down when dirY is 1, else up.
inline void moveAlongX(Port& port, Sprite s, std::uint8_t dirX, int k) {
  if (dirX == 1) moveRight(port, s, k);
  else moveLeft(port, s, k);
}

inline void moveAlongY(Port& port, Sprite s, std::uint8_t dirY, int k) {
  if (dirY == 1) moveDown(port, s, k);
  else moveUp(port, s, k);
}

}  // namespace tarvosh::behaviour
