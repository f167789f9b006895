// The per-mosquito tables and the swarm-wide values, owned by the program and passed to every handler.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "swarm/port.h"
#include "swarm/random.h"

namespace tarvosh {

inline constexpr int swarmCapacity = 100;

enum MosquitoState : std::uint8_t {
  Flying = 0,
  Falling = 1,
  Climbing = 2,
  Dead = 3,
  Stuck = 4,
  Diving = 5,
};

// swatFrame: a swat sets it to swingStart; the tick shows the swing picture at swingPictureFrame and the
// rest picture at restPictureFrame, then it idles at swingDone. Before the first swat it idles at
// neverSwung, so the swatter keeps the window's built-in picture.
inline constexpr std::int32_t swingStart = 0;
inline constexpr std::int32_t swingPictureFrame = 1;
inline constexpr std::int32_t restPictureFrame = 3;
inline constexpr std::int32_t swingDone = 4;
inline constexpr std::int32_t neverSwung = 32;

// One entry per mosquito, indexed by its number 1..100; entry 0 is never used.
template <typename T>
using MosquitoTable = std::array<T, swarmCapacity + 1>;

struct Swarm {
  MosquitoTable<Sprite> sprite{};
  MosquitoTable<std::uint8_t> dirX{};   // 1: moving right
  MosquitoTable<std::uint8_t> dirY{};   // 1: moving down
  MosquitoTable<MosquitoState> state{};
  MosquitoTable<std::uint8_t> ticks{};  // ticks in the current state or phase; wraps
  MosquitoTable<std::uint8_t> stepX{};
  MosquitoTable<std::uint8_t> stepY{};
  MosquitoTable<std::uint8_t> flap{};   // 1: the first picture of the pair shows next

  std::uint8_t mosquitoCount = 0;
  std::int32_t bloodAmount = 0;
  std::int32_t swatFrame = 0;
  bool swatAnimating = false;
  bool lastHitWasFlying = false;
  bool stainPending = false;
  std::int32_t bannerHold = 0;

  // The mosquitoes that exist: mosquitoCount, but never past the tables. Every loop over the swarm uses it.
  int liveCount() const { return std::min<int>(mosquitoCount, swarmCapacity); }
};

// What the handlers work through: the play window behind its port, and the random source.
struct Field {
  Port& port;
  Random& random;
};

}  // namespace tarvosh
