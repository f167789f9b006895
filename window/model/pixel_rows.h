// Copies and fills of short pixel rows, inline.
#pragma once

#include <QRgb>
#include <cstddef>
#include <cstring>

namespace tarvosh::window {

// A repaint writes thousands of rows of a few dozen pixels each: a library call per row, with its
// dispatch on the length, costs about as much as the row. Rows are written in blocks of 8 pixels
// with fixed-size copies the compiler turns into vector moves; the last block may overlap the one
// before, which writes the same pixels again. `from` and `to` do not overlap.
inline void copyPixels(const QRgb* from, std::size_t n, QRgb* to) {
  constexpr std::size_t block = 8;
  if (n < block) {
    for (std::size_t i = 0; i < n; ++i) to[i] = from[i];
    return;
  }
  std::size_t i = 0;
  for (; i + block <= n; i += block) std::memcpy(to + i, from + i, block * sizeof(QRgb));
  if (i < n) std::memcpy(to + n - block, from + n - block, block * sizeof(QRgb));
}

inline void fillPixels(QRgb* to, std::size_t n, QRgb value) {
  constexpr std::size_t block = 8;
  if (n < block) {
    for (std::size_t i = 0; i < n; ++i) to[i] = value;
    return;
  }
  QRgb pattern[block];
  for (QRgb& p : pattern) p = value;
  std::size_t i = 0;
  for (; i + block <= n; i += block) std::memcpy(to + i, pattern, sizeof pattern);
  if (i < n) std::memcpy(to + n - block, pattern, sizeof pattern);
}

}  // namespace tarvosh::window
