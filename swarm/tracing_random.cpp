// Each draw traced as {"rand":n,"v":v}, in the order the game makes them.
#include "swarm/tracing_random.h"

namespace tarvosh {

std::uint32_t TracingRandom::below(std::uint32_t n) {
  const std::uint32_t v = inner_.below(n);
  out_ << R"({"rand":)" << n << R"(,"v":)" << v << "}\n";
  return v;
}

}  // namespace tarvosh
