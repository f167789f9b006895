// A random source that plays back a script of expected draws and fails the test on any other draw.
#pragma once

#include <cstdint>
#include <deque>
#include <utility>

#include "swarm/random.h"

namespace tarvosh::testing {

class ScriptedRandom final : public Random {
 public:
  // The next draw must be below(n) and returns v.
  ScriptedRandom& expect(std::uint32_t n, std::uint32_t v);
  // The two draws of jitter(k) giving sign * size (sign -1, 0 or +1).
  ScriptedRandom& expectJitter(int k, int sign, std::uint32_t size);
  // Once the script is used up, further draws return 0 instead of failing (until the next expect()).
  ScriptedRandom& allowAnyAsZero();

  void seed() override { ++seeds; }
  std::uint32_t below(std::uint32_t n) override;

  std::size_t remaining() const { return script_.size(); }
  int seeds = 0;
  int draws = 0;

 private:
  std::deque<std::pair<std::uint32_t, std::uint32_t>> script_;
  bool anyAsZero_ = false;
};

}  // namespace tarvosh::testing
