// For tests, fuzzers and the rule checks only: a look inside a Play. No host uses it.
#pragma once

#include "swarm/swarm.h"
#include "window/model/play_model.h"
#include "window/play/play.h"

namespace tarvosh::window {

struct PlayInsight {
  // Mutable, so that a test can set up sprites; a test that does so plays outside the rules.
  PlayModel& model;
  const Swarm& swarm;
};

inline PlayInsight insightInto(Play& play) { return {play.model_, play.swarm_}; }

struct ConstPlayInsight {
  const PlayModel& model;
  const Swarm& swarm;
};

inline ConstPlayInsight insightInto(const Play& play) { return {play.model_, play.swarm_}; }

}  // namespace tarvosh::window
