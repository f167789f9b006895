// The greeting banner: slides in from the left, rests near the centre, slides out to the right.
#include "swarm/banner.h"

namespace tarvosh {

namespace {
constexpr Sprite label = named::StaticText1;
constexpr int slidePerTick = 49;
constexpr std::int32_t restTicks = 29;
}  // namespace

void showBanner(Swarm& swarm, Field& field, std::uint16_t interval, std::uint16_t fontSize,
                std::uint16_t top, Rgb colour, std::string_view text) {
  Port& window = field.window;
  window.setTimerInterval(Timer::Timer2, interval);
  window.setFontSize(fontSize);
  window.setFontColor(colour);
  window.setCaption(text);
  window.setTop(label, top);
  // The width is the one the label took for this caption, so it starts just off the left edge.
  window.setLeft(label, -window.width(label) - 1);
  swarm.bannerHold = 0;
  window.setVisible(label, true);
  window.setTimerEnabled(Timer::Timer2, true);
}

void Timer2Timer(Swarm& swarm, Field& field) {
  Port& window = field.window;
  const int centre = window.screenWidth() / 2 - window.width(label) / 2 - 10;
  if (window.left(label) >= centre) {
    ++swarm.bannerHold;
    if (swarm.bannerHold <= restTicks) return;
  }
  window.setLeft(label, window.left(label) + slidePerTick);
  if (window.left(label) > window.screenWidth()) {
    window.setTimerEnabled(Timer::Timer2, false);
    window.setVisible(label, false);
  }
}

void Button1Click(Swarm& swarm, Field& field) {
  showBanner(swarm, field, 1, 30, 50, olive, greeting);
  // Mosquito 1 dives whatever it is doing, even when the swarm is empty.
  swarm.ticks[1] = 0;
  swarm.state[1] = Diving;
}

}  // namespace tarvosh
