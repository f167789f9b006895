// The count prompt's text-to-integer conversion and the count it gives.
#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <string>

#include "window/startup/count_conversion.h"

namespace {

// Checks the two steps from the prompt's text to a count: textToInt gives a signed 32-bit number
// or nothing, and mosquitoCountFrom brings such a number into 0 to 100. The first step runs as one
// named test per row, the second as a single loop over a table.
struct Conversion {
  std::string text;
  std::optional<std::int32_t> value;
};

// GoogleTest finds this by its name and the argument's type, and prints the text in place of the
// raw bytes.
void PrintTo(const Conversion& c, std::ostream* os) { *os << "'" << c.text << "'"; }

// "r07_0x14": the row and the text's letters and digits, so ctest's names stay readable.
std::string rowName(const ::testing::TestParamInfo<Conversion>& info) {
  std::string name = "r" + std::string(info.index < 10 ? "0" : "") + std::to_string(info.index) + "_";
  // The cast keeps isalnum defined for negative chars. Signs and spaces become underscores, so
  // "+20" and "-20" both end in "__20" and only the row number keeps their names unique.
  for (char c : info.param.text) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return name;
}

class TextToInt : public ::testing::TestWithParam<Conversion> {};

TEST_P(TextToInt, ConvertsOrFails) {
  const Conversion& c = GetParam();
  EXPECT_EQ(tarvosh::textToInt(c.text), c.value) << "text: '" << c.text << "'";
}

// Hexadecimal fills all 32 bits, so $FFFFFFFF is -1, while $100000000 needs a 33rd bit and fails;
// leading zeros do not count towards that. Spaces may only lead, and a sign cannot stand before a
// hexadecimal number.
INSTANTIATE_TEST_SUITE_P(
    Table, TextToInt,
    ::testing::Values(
        Conversion{"20", 20}, Conversion{"   20", 20}, Conversion{"\t20", std::nullopt},
        Conversion{"+20", 20}, Conversion{"-20", -20}, Conversion{"0020", 20}, Conversion{"-0", 0},
        Conversion{"$14", 20}, Conversion{"0x14", 20}, Conversion{"x14", 20}, Conversion{"X14", 20},
        Conversion{"0X14", 20}, Conversion{"  $14", 20}, Conversion{"$fF", 255},
        Conversion{"20 ", std::nullopt}, Conversion{"20abc", std::nullopt}, Conversion{"abc", std::nullopt},
        Conversion{"", std::nullopt}, Conversion{"   ", std::nullopt}, Conversion{"+", std::nullopt},
        Conversion{"-", std::nullopt}, Conversion{"$", std::nullopt}, Conversion{"0x", std::nullopt},
        Conversion{"+$14", std::nullopt}, Conversion{"-$14", std::nullopt}, Conversion{"$14g", std::nullopt},
        Conversion{"2 0", std::nullopt}, Conversion{"1e3", std::nullopt}, Conversion{"20\n", std::nullopt},
        Conversion{"$FFFFFFFF", -1}, Conversion{"$80000000", INT32_MIN}, Conversion{"$7FFFFFFF", INT32_MAX},
        Conversion{"$000000014", 20}, Conversion{"$100000000", std::nullopt},
        Conversion{"2147483647", INT32_MAX}, Conversion{"-2147483648", INT32_MIN},
        Conversion{"2147483648", std::nullopt}, Conversion{"-2147483649", std::nullopt},
        Conversion{"99999999999999999999", std::nullopt}, Conversion{"256", 256}, Conversion{"300", 300}),
    rowName);

// 300 is 256 + 44 and gives 44; -1 has the low byte 255, which is then cut to 100.
TEST(MosquitoCountFrom, KeepsTheLowEightBitsAndClampsAboveTheSwarm) {
  const struct {
    std::int32_t value;
    int count;
  } table[] = {{20, 20}, {0, 0}, {1, 1}, {100, 100}, {101, 100}, {150, 100}, {255, 100},
               {256, 0}, {300, 44}, {356, 100}, {-1, 100}, {-256, 0}, {INT32_MIN, 0}};
  for (const auto& row : table) EXPECT_EQ(tarvosh::mosquitoCountFrom(row.value), row.count) << row.value;
}

}  // namespace
