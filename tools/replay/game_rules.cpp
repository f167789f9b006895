// Each rule with the reason it holds: the swing's frames, the banner's rest, each mosquito's state and counters.
#include "tools/replay/game_rules.h"

#include "window/play/play_insight.h"

namespace tarvosh::replay {

namespace {

// A tick leaves the swing running at frames 1..3 or idle at swingDone (or neverSwung before the
// first swat); a press on the swatter sets frame 0 for the next tick.
std::string brokenSwing(const Swarm& swarm, bool pressedSwatter) {
  if (pressedSwatter && swarm.swatFrame == 0) return {};
  if (swarm.swatAnimating != (swarm.swatFrame >= 1 && swarm.swatFrame <= 3)) return "swing and swatFrame disagree";
  const bool idle = swarm.swatFrame == swingDone || swarm.swatFrame == neverSwung;
  if (!swarm.swatAnimating && !idle) return "idle swatFrame out of range";
  return {};
}

// The banner rests 29 ticks once past the centre, then slides 49 pixels a tick until off the right edge.
std::string brokenBanner(const Swarm& swarm, const window::PlayModel& model) {
  if (model.timerEnabled(Timer::Timer2) != model.visible(named::StaticText1)) return "banner shown without its timer";
  const int w = model.screenWidth();
  const int centre = w / 2 - model.width(named::StaticText1) / 2 - 10;
  if (swarm.bannerHold < 0 || swarm.bannerHold > 30 + (w - centre) / 49 + 2) return "bannerHold out of range";
  return {};
}

std::string brokenMosquito(const Swarm& swarm, const window::PlayModel& model, int n) {
  const std::string who = "mosquito " + std::to_string(n) + ": ";
  const Sprite s = swarm.sprite[n];
  if (s != firstMosquitoSprite + n - 1) return who + "sprite handle changed";
  if (model.width(s) != 32 || model.height(s) != 32) return who + "not 32 x 32";
  const int left = model.left(s);
  const int top = model.top(s);
  const int w = model.screenWidth();
  const int h = model.screenHeight();
  if (left < -1000 || left > w + 1000 || top < -1000 || top > h + 1000) return who + "far off the screen";
  if (swarm.dirX[n] > 1 || swarm.dirY[n] > 1 || swarm.flap[n] > 1) return who + "a flag is neither 0 nor 1";
  const int ticks = swarm.ticks[n];
  switch (swarm.state[n]) {
    case Flying: return ticks > 52 ? who + "flying ticks past 52" : "";
    case Falling: return ticks > 30 ? who + "still falling after 30 ticks" : "";
    case Climbing: return {};  // ticks may wrap during a long climb
    case Dead: return ticks != 0 ? who + "dead with ticks" : "";
    case Stuck: return ticks > 50 ? who + "stuck ticks past 50" : "";
    case Diving: return ticks > 71 ? who + "diving ticks past 71" : "";
    default: return who + "state " + std::to_string(swarm.state[n]) + " is not 0..5";
  }
}

}  // namespace

std::string brokenRule(const window::Play& game, int count, bool pressedSwatter) {
  const auto [model, swarm] = window::insightInto(game);
  if (swarm.mosquitoCount != count) return "mosquitoCount changed";
  if (swarm.bloodAmount != 100) return "bloodAmount changed";
  if (model.width(named::hlop) != 45 || model.height(named::hlop) != 180) return "the swatter's box changed";
  if (auto broken = brokenSwing(swarm, pressedSwatter); !broken.empty()) return broken;
  if (auto broken = brokenBanner(swarm, model); !broken.empty()) return broken;
  for (int n = 1; n <= swarm.mosquitoCount; ++n) {
    if (auto broken = brokenMosquito(swarm, model, n); !broken.empty()) return broken;
  }
  return {};
}

}  // namespace tarvosh::replay
