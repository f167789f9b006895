// Copies and fills of short pixel rows, inline.
#pragma once

#include <QRgb>
#include <cstddef>
#include <cstring>

namespace tarvosh::window {

// A repaint writes thousands of rows of a few dozen pixels each: a library call per row, with its
// dispatch on the length, costs about as much as the row. Rows are written in blocks of 16 pixels
// with fixed-size copies the compiler turns into vector moves, then at most two blocks of 8 for
// the rest, the last of which may overlap the one before and write the same pixels again.
// `from` and `to` do not overlap.
inline void copyPixels(const QRgb* from, std::size_t n, QRgb* to) {
  constexpr std::size_t block = 8;
  if (n < block) {
    for (std::size_t i = 0; i < n; ++i) to[i] = from[i];
    return;
  }
  std::size_t i = 0;
  for (; i + 2 * block <= n; i += 2 * block) std::memcpy(to + i, from + i, 2 * block * sizeof(QRgb));
  if (i + block < n) std::memcpy(to + i, from + i, block * sizeof(QRgb));
  if (i < n) std::memcpy(to + n - block, from + n - block, block * sizeof(QRgb));
}

namespace rows {
// Written out as a loop of plain stores, which the compiler makes a few stores of one vector
// register; a copy from a pattern in memory was reloaded at every block.
template <std::size_t N>
inline void fillBlock(QRgb* to, QRgb value) {
  for (std::size_t k = 0; k < N; ++k) to[k] = value;
}

// Fewer than 8 pixels as two blocks of 4 or of 2 that may overlap: the branches follow the
// length's size class, which a wide line's rows keep, rather than the length itself.
inline void fillShort(QRgb* to, std::size_t n, QRgb value) {
  if (n >= 4) {
    fillBlock<4>(to, value);
    fillBlock<4>(to + n - 4, value);
  } else if (n >= 2) {
    fillBlock<2>(to, value);
    fillBlock<2>(to + n - 2, value);
  } else if (n == 1) {
    to[0] = value;
  }
}
}  // namespace rows

inline void fillPixels(QRgb* to, std::size_t n, QRgb value) {
  constexpr std::size_t block = 8;
  if (n < block) {
    rows::fillShort(to, n, value);
    return;
  }
  std::size_t i = 0;
  for (; i + 2 * block <= n; i += 2 * block) rows::fillBlock<2 * block>(to + i, value);
  if (i + block < n) rows::fillBlock<block>(to + i, value);
  if (i < n) rows::fillBlock<block>(to + n - block, value);
}

}  // namespace tarvosh::window
