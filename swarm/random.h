// The program's one pseudo-random source, injected so that a seed plus the inputs replays a game.
#pragma once

#include <cstdint>
#include <optional>

namespace tarvosh {

class Generator;

class Random {
 public:
  virtual ~Random() = default;
  // Seeds the source; the game calls it exactly once, when the window is created.
  virtual void seed() = 0;
  // A uniform integer from 0 to n-1; 0 when n is 0.
  virtual std::uint32_t below(std::uint32_t n) = 0;
  // The generator that draws may be made on directly, unseen by this source, when that changes
  // nothing: none for a source that records, scripts or replaces draws. A splash makes hundreds
  // of thousands of draws, which are inlined when made on the generator itself.
  virtual Generator* direct() { return nullptr; }
};

// (1 - below(3)) * below(k): -1, 0 or +1 times 0..k-1, the sign drawn first. k <= 0 draws below(0).
// Inline, like Generator's draws: a splash makes hundreds of thousands of them. The source is
// any Random, or the Generator itself, whose draws are then inlined too.
template <class Source>
int jitter(Source& random, int k) {
  const int sign = 1 - static_cast<int>(random.below(3));
  const int size = static_cast<int>(random.below(k > 0 ? static_cast<std::uint32_t>(k) : 0));
  return sign * size;
}

// A scattered point's offset (jitter(kx), jitter(ky)): the vertical one is drawn first.
struct Offset {
  int dx = 0;
  int dy = 0;
};

template <class Source>
Offset scatter(Source& random, int kx, int ky) {
  const int dy = jitter(random, ky);
  const int dx = jitter(random, kx);
  return {dx, dy};
}

// xoshiro256** with an unbiased bounded mapping, so one seed gives the same draws everywhere.
class Generator final : public Random {
 public:
  // With a fixed seed, seed() uses it; without one, seed() takes the time of day.
  explicit Generator(std::optional<std::uint64_t> fixedSeed = std::nullopt);
  void seed() override;
  Generator* direct() override { return this; }
  // Lemire's draw: a 32-bit draw times n, whose high half is the result unless the low half
  // falls among the few values that would bias it; those are drawn again. The rare redraw is
  // inline too: a call would take the generator's address, and a copy kept in registers by a
  // splash would then be stored to memory at every draw.
  std::uint32_t below(std::uint32_t n) override {
    if (n == 0) return 0;
    std::uint64_t m = (next() >> 32) * n;
    if (static_cast<std::uint32_t>(m) < n) [[unlikely]] {
      const std::uint32_t threshold = (0u - n) % n;
      while (static_cast<std::uint32_t>(m) < threshold) m = (next() >> 32) * n;
    }
    return static_cast<std::uint32_t>(m >> 32);
  }
  // The seed seed() used, so that a run can be replayed.
  std::uint64_t usedSeed() const { return used_; }

 private:
  static std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
  void reseed(std::uint64_t s);
  std::uint64_t next() {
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
  std::optional<std::uint64_t> fixed_;
  std::uint64_t used_ = 0;
  std::uint64_t s_[4] = {1, 2, 3, 4};
};

}  // namespace tarvosh
