// Fuzzes the text the game and its runner take in: the typed mosquito count and the replay scenario.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "swarm/swarm.h"
#include "tools/replay/scenario.h"
#include "window/startup/count_conversion.h"

namespace {
void require(bool condition) {
  if (!condition) __builtin_trap();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (const auto value = tarvosh::textToInt(text)) {
    // Whatever form was accepted, the plain decimal of its value reads back as the same value,
    require(tarvosh::textToInt(std::to_string(*value)) == value);
    // and no count leaves the swarm's tables.
    require(tarvosh::mosquitoCountFrom(*value) <= tarvosh::swarmCapacity);
  }
  const auto result = tarvosh::replay::parseScenario(text);
  if (result.scenario) {
    const auto& s = *result.scenario;
    require(s.count >= 0 && s.count <= 100);
    require(s.screenWidth >= 1 && s.screenWidth <= tarvosh::replay::largestScreenSide);
    require(s.screenHeight >= 1 && s.screenHeight <= tarvosh::replay::largestScreenSide);
  } else {
    // A failure names a line within the text, and says what is wrong.
    const auto lines = 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    require(result.error.line >= 1 && result.error.line <= lines && !result.error.message.empty());
  }
  return 0;
}
