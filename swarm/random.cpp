// xoshiro256** seeded through splitmix64.
#include "swarm/random.h"

#include <chrono>

namespace tarvosh {

namespace {
std::uint64_t splitmix64(std::uint64_t& state) {
  std::uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}
}  // namespace

// Without a fixed seed the state grows from 0 until seed() runs, so draws made before it repeat in
// every run.
Generator::Generator(std::optional<std::uint64_t> fixedSeed) : fixed_(fixedSeed) { reseed(fixed_.value_or(0)); }

void Generator::seed() {
  if (fixed_) {
    reseed(*fixed_);
    return;
  }
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  reseed(static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
}

void Generator::reseed(std::uint64_t s) {
  // Saved first, because splitmix64 advances s in the loop.
  used_ = s;
  // Four successive outputs differ, so the state is never all zero, which xoshiro could not leave.
  for (auto& word : s_) word = splitmix64(s);
}

}  // namespace tarvosh
