// Asking for the wall's lines a repaint is about to write, before it writes them.
#pragma once

#include <QRect>
#include <cstdint>

#include "window/model/wall_pixels.h"

namespace tarvosh::window {

// By the next tick the X server and the rest of the machine have pushed the wall out of this
// core's caches, and a repaint's rows of a few dozen pixels, one page apart, each wait on their
// lines with few stores in flight. Asking for the lines ahead of the paint, for writing, keeps the
// memory system fetching while the paint works on lines already there.
// Wide areas (a whole wall) are left to the hardware's own prefetcher, which follows long rows.

// GCC drops a loop of __builtin_prefetch alone as having no effect, and emits PREFETCHW only when
// told the processor has it, so on x86 it is written out: a no-operation on processors without it.
// Elsewhere the compiler may drop it, which costs nothing but the gain.
inline void prefetchLineForWriting(const void* at) {
#if defined(__x86_64__) || defined(__i386__)
  asm volatile("prefetchw %0" : : "m"(*static_cast<const char*>(at)));
#else
  __builtin_prefetch(at, 1, 3);
#endif
}

inline void prefetchForWriting(const WallPixels& wall, const QRect& area) {
  constexpr std::uintptr_t line = 64;
  constexpr int wide = 256;
  if (area.width() > wide) return;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    const QRgb* row = wall.row(y);
    const auto first = reinterpret_cast<std::uintptr_t>(row + area.left()) & ~(line - 1);
    const auto last = reinterpret_cast<std::uintptr_t>(row + area.right());
    for (std::uintptr_t at = first; at <= last; at += line) prefetchLineForWriting(reinterpret_cast<const void*>(at));
  }
}

}  // namespace tarvosh::window
