// Text to integer by the rules of the count prompt; no locale, no Qt.
#include "window/startup/count_conversion.h"

#include <algorithm>

#include "swarm/swarm.h"

namespace tarvosh {

namespace {

// Serves both bases: a letter is read as 10 to 15 even in decimal, and digitsValue then refuses it
// as not below the base.
int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Digits only, at least one, value at most limit.
std::optional<std::uint64_t> digitsValue(std::string_view digits, std::uint64_t base, std::uint64_t limit) {
  if (digits.empty()) return std::nullopt;
  std::uint64_t value = 0;
  for (char c : digits) {
    const int d = hexDigit(c);
    if (d < 0 || static_cast<std::uint64_t>(d) >= base) return std::nullopt;
    value = value * base + static_cast<std::uint64_t>(d);
    // Checked after each digit, so value is at most FFFFFFFF before the next multiplication and
    // cannot wrap 64 bits, however long the text.
    if (value > limit) return std::nullopt;
  }
  return value;
}

// The length of a hexadecimal prefix at the start of text, 0 when there is none.
std::size_t hexPrefixLength(std::string_view text) {
  if (text.starts_with('$') || text.starts_with('x') || text.starts_with('X')) return 1;
  if (text.starts_with("0x") || text.starts_with("0X")) return 2;
  return 0;
}

std::optional<std::int32_t> hexValue(std::string_view digits) {
  const auto value = digitsValue(digits, 16, 0xFFFFFFFFu);
  if (!value) return std::nullopt;
  // Keeps the bit pattern: "$FFFFFFFF" gives -1.
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(*value));
}

std::optional<std::int32_t> decimalValue(std::string_view text) {
  const bool negative = text.starts_with('-');
  if (negative || text.starts_with('+')) text.remove_prefix(1);
  // The negative side reaches one further: "-2147483648" fits, "2147483648" does not.
  const std::uint64_t limit = negative ? 2147483648u : 2147483647u;
  const auto value = digitsValue(text, 10, limit);
  if (!value) return std::nullopt;
  const auto magnitude = static_cast<std::int64_t>(*value);
  return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

}  // namespace

std::optional<std::int32_t> textToInt(std::string_view text) {
  // For empty or all-space text the search gives npos; min cuts it to the size, as remove_prefix
  // must not go past the end.
  text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
  // Tested before any sign is removed, so "-$10" goes to decimalValue and fails at the "$".
  if (const std::size_t prefix = hexPrefixLength(text); prefix > 0) return hexValue(text.substr(prefix));
  return decimalValue(text);
}

std::uint8_t mosquitoCountFrom(std::int32_t value) {
  // Negative and large values wrap: 300 gives 44, 256 gives 0, and -1 gives 255, which is then
  // clamped.
  const auto low = static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) & 0xFFu);
  return static_cast<std::uint8_t>(std::min<int>(low, swarmCapacity));
}

}  // namespace tarvosh
