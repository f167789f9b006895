// Fuzzes the text the game and its runner take in: the typed mosquito count and the replay scenario.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "tools/replay/scenario.h"
#include "window/shell/count_conversion.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  (void)tarvosh::textToInt(text);
  const auto result = tarvosh::replay::parseScenario(text);
  // A failure always names a line within the text, and a message.
  if (!result.scenario && (result.error.line < 1 || result.error.message.empty())) __builtin_trap();
  return 0;
}
