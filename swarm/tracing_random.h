// A random source that forwards to another and writes each draw as a JSON line into a trace.
#pragma once

#include <cstdint>
#include <ostream>

#include "swarm/random.h"

namespace tarvosh {

class TracingRandom final : public Random {
 public:
  TracingRandom(Random& inner, std::ostream& out) : inner_(inner), out_(out) {}
  // Seeding is not a draw; the trace's header carries the seed.
  void seed() override { inner_.seed(); }
  // {"rand":n,"v":v}
  std::uint32_t below(std::uint32_t n) override;

 private:
  Random& inner_;
  std::ostream& out_;
};

}  // namespace tarvosh
