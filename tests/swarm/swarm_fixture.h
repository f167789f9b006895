// A fresh swarm on a recording port with scripted draws; every scripted draw must be used by the end.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "swarm/swarm.h"
#include "tests/support/fake_port.h"
#include "tests/support/scripted_random.h"

namespace tarvosh {

struct Placement {
  int x = 0;
  int y = 0;
  MosquitoState state = Flying;
  std::uint8_t ticks = 0;
  std::uint8_t dirX = 1;
  std::uint8_t dirY = 1;
  std::uint8_t stepX = 0;
  std::uint8_t stepY = 0;
};

class SwarmTest : public ::testing::Test {
 protected:
  // Mosquito n as a 32 x 32 sprite; the port's log and wall start empty afterwards.
  Sprite place(int n, const Placement& p) {
    const Sprite s = port.createSprite();
    auto& fake = port.sprite(s);
    fake.left = p.x;
    fake.top = p.y;
    fake.width = 32;
    fake.height = 32;
    swarm.sprite[n] = s;
    swarm.state[n] = p.state;
    swarm.ticks[n] = p.ticks;
    swarm.dirX[n] = p.dirX;
    swarm.dirY[n] = p.dirY;
    swarm.stepX[n] = p.stepX;
    swarm.stepY[n] = p.stepY;
    swarm.flap[n] = 1;
    swarm.mosquitoCount = static_cast<std::uint8_t>(std::max<int>(swarm.mosquitoCount, n));
    port.log.clear();
    port.wall.clear();
    return s;
  }

  // The ten draws of a falling trail or a drip, every offset 0.
  void scriptStillStrokes() {
    for (int i = 0; i < 10; ++i) random.expectJitter(5, 0, 0);
  }

  // The sprite's moves in order, as "left m1 103" and "top m1 96".
  std::vector<std::string> moves(Sprite s) const {
    const std::string name = spriteName(s);
    std::vector<std::string> out;
    for (const auto& line : port.log)
      if (line.starts_with("left " + name + " ") || line.starts_with("top " + name + " ")) out.push_back(line);
    return out;
  }

  void TearDown() override { EXPECT_EQ(random.remaining(), 0u) << "scripted draws left unused"; }

  testing::FakePort port;
  testing::ScriptedRandom random;
  Swarm swarm{.bloodAmount = 100, .swatFrame = 4};
  Field field{port, random};
};

}  // namespace tarvosh
