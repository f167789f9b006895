// Playback of scripted draws; a draw of the wrong n or past the script fails the running test.
#include "tests/support/scripted_random.h"

#include <gtest/gtest.h>

namespace tarvosh::testing {

ScriptedRandom& ScriptedRandom::expect(std::uint32_t n, std::uint32_t v) {
  anyAsZero_ = false;
  script_.emplace_back(n, v);
  return *this;
}

ScriptedRandom& ScriptedRandom::expectJitter(int k, int sign, std::uint32_t size) {
  expect(3, static_cast<std::uint32_t>(1 - sign));
  return expect(k > 0 ? static_cast<std::uint32_t>(k) : 0, size);
}

ScriptedRandom& ScriptedRandom::allowAnyAsZero() {
  anyAsZero_ = true;
  return *this;
}

std::uint32_t ScriptedRandom::below(std::uint32_t n) {
  ++draws;
  if (script_.empty()) {
    if (!anyAsZero_) ADD_FAILURE() << "unexpected draw below(" << n << ") after the script ended";
    return 0;
  }
  const auto [expectedN, v] = script_.front();
  script_.pop_front();
  EXPECT_EQ(n, expectedN) << "draw " << draws << " has the wrong bound";
  return v;
}

}  // namespace tarvosh::testing
