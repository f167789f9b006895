// The answer to the count prompt turned into a number, and that number into the mosquito count.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace tarvosh {

// Leading spaces (not tabs), then either an optional sign and decimal digits or a hexadecimal
// number after "$", "x", "X", "0x" or "0X" without a sign; nothing may follow the digits.
// Hexadecimal values up to FFFFFFFF are taken as a 32-bit pattern. Empty when the text is not
// such a number or the number does not fit.
std::optional<std::int32_t> textToInt(std::string_view text);

// The low 8 bits, clamped to the size of the swarm's tables (101..255 play 100).
std::uint8_t mosquitoCountFrom(std::int32_t value);

}  // namespace tarvosh
