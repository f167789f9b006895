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
  Port& port = field.port;
  port.setTimerInterval(Timer::Timer2, interval);
  port.setFontSize(fontSize);
  port.setFontColor(colour);
  port.setCaption(text);
  port.setTop(label, top);
  // The width is the one the label took for this caption, so it starts just off the left edge.
  port.setLeft(label, -port.width(label) - 1);
  swarm.bannerHold = 0;
  port.setVisible(label, true);
  port.setTimerEnabled(Timer::Timer2, true);
}

void Timer2Timer(Swarm& swarm, Field& field) {
  Port& port = field.port;
  const int centre = port.screenWidth() / 2 - port.width(label) / 2 - 10;
  if (port.left(label) >= centre) {
    ++swarm.bannerHold;
    if (swarm.bannerHold <= restTicks) return;
  }
  port.setLeft(label, port.left(label) + slidePerTick);
  if (port.left(label) > port.screenWidth()) {
    port.setTimerEnabled(Timer::Timer2, false);
    port.setVisible(label, false);
  }
}

void Button1Click(Swarm& swarm, Field& field) {
  showBanner(swarm, field, 1, 30, 50, olive, greeting);
  // Mosquito 1 dives whatever it is doing, even when the swarm is empty.
  swarm.ticks[1] = 0;
  swarm.state[1] = Diving;
}

}  // namespace tarvosh
