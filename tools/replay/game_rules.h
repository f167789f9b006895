// The rules a valid game keeps after every event, whatever the events: checked by the long soak and the play fuzzer.
#pragma once

#include <string>

#include "window/play/play.h"

namespace tarvosh::replay {

// The first rule the game breaks, or an empty text. `count` is the number of mosquitoes it was
// set up with; `pressedSwatter` says the last event was a press that reached the swatter, which
// restarts the swing before the next tick runs it.
std::string brokenRule(const window::Play& game, int count, bool pressedSwatter);

}  // namespace tarvosh::replay
