// The greeting banner that slides across the upper screen, and the button that starts it.
#pragma once

#include <cstdint>
#include <string_view>

#include "swarm/swarm.h"

namespace tarvosh {

// The line that Button1 slides across the screen.
inline constexpr std::string_view greeting = "Папа сидел и пил чай.";

void showBanner(Swarm& swarm, Field& field, std::uint16_t interval, std::uint16_t fontSize,
                std::uint16_t top, Rgb colour, std::string_view text);

// One tick of Timer2 while it is enabled.
void Timer2Timer(Swarm& swarm, Field& field);

// Button1: the banner, and mosquito 1 dives.
void Button1Click(Swarm& swarm, Field& field);

}  // namespace tarvosh
