// The generator is fixed by its seed, bounded without bias, and jitter draws sign before size.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "swarm/random.h"
#include "tests/support/scripted_random.h"

namespace tarvosh {
namespace {

std::vector<std::uint32_t> drawsOf(Generator& g, int count, std::uint32_t n) {
  std::vector<std::uint32_t> out;
  for (int i = 0; i < count; ++i) out.push_back(g.below(n));
  return out;
}

TEST(Generator, SameSeedGivesSameDrawsAndOtherSeedsDiffer) {
  Generator a(42), b(42), c(43);
  a.seed();
  b.seed();
  c.seed();
  const auto first = drawsOf(a, 50, 1000);
  EXPECT_EQ(first, drawsOf(b, 50, 1000));
  EXPECT_NE(first, drawsOf(c, 50, 1000));
  EXPECT_EQ(a.usedSeed(), 42u);
}

TEST(Generator, KnownDrawsForSeedOne) {
  // Pinned so that a change of algorithm, mapping or seeding shows up as a failure. A bound of
  // three quarters of 2^32 rejects a quarter of its first products, so its draws pin the redraw.
  const struct {
    std::uint32_t n;
    std::vector<std::uint32_t> draws;
  } known[] = {
      {100, {70, 52, 57, 39, 69, 14, 7, 38}},
      {3u << 30, {2264269713u, 1676443696u, 1849323904u, 1260557660u, 2245768873u, 462477901u, 228852659u,
                  2793293671u, 3004026104u, 3083415540u, 3004671183u, 2155311597u}},
  };
  for (const auto& k : known) {
    Generator g(1);
    g.seed();
    EXPECT_EQ(drawsOf(g, static_cast<int>(k.draws.size()), k.n), k.draws) << "below(" << k.n << ")";
  }
}

TEST(Generator, StaysBelowTheBoundAndReachesEveryValue) {
  Generator g(7);
  g.seed();
  for (std::uint32_t n : {1u, 2u, 3u, 7u, 52u, 1000u}) {
    std::vector<int> seen(n, 0);
    for (int i = 0; i < 20000; ++i) {
      const auto v = g.below(n);
      ASSERT_LT(v, n);
      ++seen[v];
    }
    for (std::uint32_t v = 0; v < n; ++v) EXPECT_GT(seen[v], 0) << "value " << v << " of " << n;
  }
}

TEST(Generator, BelowZeroIsZero) {
  Generator g(3);
  g.seed();
  EXPECT_EQ(g.below(0), 0u);
}

TEST(Generator, UnseededFromTheClockDiffersBetweenRuns) {
  Generator a, b;
  a.seed();
  b.seed();
  // Nanosecond seeds: two generators seeded in turn almost surely get different seeds.
  if (a.usedSeed() == b.usedSeed()) GTEST_SKIP() << "both seeded in the same nanosecond";
  EXPECT_NE(drawsOf(a, 20, 1u << 30), drawsOf(b, 20, 1u << 30));
}

TEST(Jitter, DrawsSignThenSizeAndMultiplies) {
  struct Case { int k; int sign; std::uint32_t size; int expected; };
  const std::array cases{Case{5, -1, 4, -4}, Case{5, 0, 3, 0}, Case{5, 1, 2, 2}, Case{45, 1, 44, 44}};
  for (const auto& c : cases) {
    testing::ScriptedRandom r;
    r.expectJitter(c.k, c.sign, c.size);
    EXPECT_EQ(jitter(r, c.k), c.expected) << "k " << c.k;
    EXPECT_EQ(r.remaining(), 0u);
  }
}

}  // namespace
}  // namespace tarvosh
