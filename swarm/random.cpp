// xoshiro256** seeded through splitmix64, and Lemire's unbiased bounded draw.
#include "swarm/random.h"

#include <chrono>

namespace tarvosh {

namespace {
std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

std::uint64_t splitmix64(std::uint64_t& state) {
  std::uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}
}  // namespace

int jitter(Random& random, int k) {
  const int sign = 1 - static_cast<int>(random.below(3));
  const int size = static_cast<int>(random.below(k > 0 ? static_cast<std::uint32_t>(k) : 0));
  return sign * size;
}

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
  used_ = s;
  for (auto& word : s_) word = splitmix64(s);
}

std::uint64_t Generator::next() {
  const std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
  const std::uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = rotl(s_[3], 45);
  return result;
}

std::uint32_t Generator::below(std::uint32_t n) {
  if (n == 0) return 0;
  // Lemire: multiply a 32-bit draw by n and reject the few low products that would bias the result.
  std::uint64_t m = (next() >> 32) * n;
  auto low = static_cast<std::uint32_t>(m);
  if (low < n) {
    const std::uint32_t threshold = (0u - n) % n;
    while (low < threshold) {
      m = (next() >> 32) * n;
      low = static_cast<std::uint32_t>(m);
    }
  }
  return static_cast<std::uint32_t>(m >> 32);
}

}  // namespace tarvosh
