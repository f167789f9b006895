// The program's one pseudo-random source, injected so that a seed plus the inputs replays a game.
#pragma once

#include <cstdint>
#include <optional>

namespace tarvosh {

class Random {
 public:
  virtual ~Random() = default;
  // Seeds the source; the game calls it exactly once, when the window is created.
  virtual void seed() = 0;
  // A uniform integer from 0 to n-1; 0 when n is 0.
  virtual std::uint32_t below(std::uint32_t n) = 0;
};

// (1 - below(3)) * below(k): -1, 0 or +1 times 0..k-1, the sign drawn first. k <= 0 draws below(0).
int jitter(Random& random, int k);

// xoshiro256** with an unbiased bounded mapping, so one seed gives the same draws everywhere.
class Generator final : public Random {
 public:
  // With a fixed seed, seed() uses it; without one, seed() takes the time of day.
  explicit Generator(std::optional<std::uint64_t> fixedSeed = std::nullopt);
  void seed() override;
  std::uint32_t below(std::uint32_t n) override;
  // The seed seed() used, so that a run can be replayed.
  std::uint64_t usedSeed() const { return used_; }

 private:
  void reseed(std::uint64_t s);
  std::uint64_t next();
  std::optional<std::uint64_t> fixed_;
  std::uint64_t used_ = 0;
  std::uint64_t s_[4] = {1, 2, 3, 4};
};

}  // namespace tarvosh
