// Short row copies and fills: the blocks of 16, the blocks of 8 after them and the overlapping last
// block write exactly the row, whatever its length, and nothing on either side of it.
#include <gtest/gtest.h>

#include <QRgb>
#include <array>
#include <cstddef>
#include <numeric>

#include "window/model/pixel_rows.h"

namespace tarvosh::window::testing {
namespace {

constexpr QRgb guard = 0xff2040c0u;
constexpr std::size_t margin = 8;  // guard pixels on either side of the row
constexpr std::size_t longest = 57;
// Below one block (each end of the fill's classes of 1, 2 to 3 and 4 to 7), one block exactly, a
// block and a part, whole blocks of 8 and of 16, and long rows whose rest after the blocks of 16
// is none, at most 8, or more than 8.
constexpr std::array<std::size_t, 20> lengths{0,  1,  2,  3,  4,  5,  7,  8,  9,  15,
                                              16, 17, 24, 25, 31, 32, 40, 41, 47, longest};

using Row = std::array<QRgb, longest + 2 * margin>;

Row guarded() {
  Row row;
  row.fill(guard);
  return row;
}

void expectRowThenGuards(const Row& row, std::size_t n, auto expected) {
  for (std::size_t i = 0; i < row.size(); ++i) {
    const bool inRow = i >= margin && i < margin + n;
    EXPECT_EQ(row[i], inRow ? expected(i - margin) : guard) << "length " << n << ", pixel " << i;
  }
}

TEST(PixelRows, ACopyWritesEveryPixelOfTheRowAndNothingBeside) {
  std::array<QRgb, longest> from;
  std::iota(from.begin(), from.end(), QRgb{0xff000001u});
  for (const std::size_t n : lengths) {
    Row row = guarded();
    copyPixels(from.data(), n, row.data() + margin);
    expectRowThenGuards(row, n, [&](std::size_t i) { return from[i]; });
  }
}

TEST(PixelRows, AFillWritesEveryPixelOfTheRowAndNothingBeside) {
  for (const std::size_t n : lengths) {
    Row row = guarded();
    fillPixels(row.data() + margin, n, 0xffffffffu);
    expectRowThenGuards(row, n, [](std::size_t) { return QRgb{0xffffffffu}; });
  }
}

}  // namespace
}  // namespace tarvosh::window::testing
