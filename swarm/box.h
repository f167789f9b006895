// A sprite's rectangle as read through the port at one moment.
#pragma once

#include "swarm/port.h"

namespace tarvosh {

struct Box {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

inline Box boxOf(const Port& port, Sprite s) { return {port.left(s), port.top(s), port.width(s), port.height(s)}; }

}  // namespace tarvosh
