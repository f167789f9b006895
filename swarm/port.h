// The operations the game needs of the play window: sprites, the wall, the screen, the timers, the label.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tarvosh {

// A sprite is a handle to a component of the play window. The named ones come from the window's
// design and are numbered in its creation order, which is also their bottom-to-top layering;
// sprites made by createSprite() get handles from firstMosquitoSprite upward, each above the last.
using Sprite = int;

namespace named {
inline constexpr Sprite i1 = 0;
inline constexpr Sprite i2 = 1;
inline constexpr Sprite i3 = 2;
inline constexpr Sprite i4 = 3;
inline constexpr Sprite i5 = 4;
inline constexpr Sprite i6 = 5;
inline constexpr Sprite StaticText1 = 6;
inline constexpr Sprite pyatno = 7;
inline constexpr Sprite hlop = 8;
inline constexpr Sprite i7 = 9;
inline constexpr Sprite i8 = 10;
}  // namespace named

inline constexpr Sprite firstMosquitoSprite = 11;
inline constexpr int namedSpriteCount = 11;

// Picture holder k (1..8), that is i1..i8.
constexpr Sprite holder(int k) {
  constexpr Sprite holders[] = {named::i1, named::i2, named::i3, named::i4,
                                named::i5, named::i6, named::i7, named::i8};
  return holders[k - 1];
}

// "i1", "hlop", "m7": the names sprites go by in traces and messages.
std::string spriteName(Sprite s);

struct Rgb {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  friend constexpr bool operator==(Rgb, Rgb) = default;
};

inline constexpr Rgb pureRed{255, 0, 0};
inline constexpr Rgb white{255, 255, 255};
inline constexpr Rgb olive{128, 128, 0};

enum class PenStyle { solid, dash, dot };

// "solid", "dash", "dot", as traces and messages name them.
std::string_view penStyleName(PenStyle s);

enum class Timer { Timer1, Timer2 };

// Every operation of the port, listed once; the port, its forwarding base, the trace and the window
// model declare theirs from these lists. X(result, name, (parameters), (arguments)). A new operation
// takes its line here, its body in window/model/play_model.cpp and, for a plain write, its trace
// line in swarm/tracing_port.cpp (TracingPort::<name>Line; a write with a result is traced by an
// override of its own there); test doubles that do not use it need nothing.
//
// Sprites: every set is one move and takes effect at once. assignPicture copies the holder's
// picture, and an auto-sized sprite takes the picture's size. loadPicture reads the named file from
// the picture folder, bitmap or icon by its extension; false when it failed: the sprite keeps its
// picture and the window, not the caller, tells the user. createSprite makes a new auto-sized
// picture component owned by the window, above every sprite made so far.
//
// The wall and its pen: loadBitmap loads a bitmap file for drawing on the wall (false when it
// failed, reported by the window); drawBitmap draws the last one loaded, opaque, with its top-left
// corner at (x, y). The screen's size is read afresh at every use. hidePointer leaves no pointer
// shape over the window (cursor value -1). The banner label StaticText1 sizes itself to its
// caption (UTF-8).
#define TARVOSH_PORT_READS(X)     \
  X(int, left, (Sprite s), (s))   \
  X(int, top, (Sprite s), (s))    \
  X(int, width, (Sprite s), (s))  \
  X(int, height, (Sprite s), (s)) \
  X(int, screenWidth, (), ())     \
  X(int, screenHeight, (), ())

#define TARVOSH_PORT_WRITES(X)                                   \
  X(void, setLeft, (Sprite s, int v), (s, v))                    \
  X(void, setTop, (Sprite s, int v), (s, v))                     \
  X(void, setVisible, (Sprite s, bool v), (s, v))                \
  X(void, assignPicture, (Sprite s, Sprite holder), (s, holder)) \
  X(void, setPenColor, (Rgb c), (c))                             \
  X(void, setPenWidth, (int w), (w))                             \
  X(void, setPenStyle, (PenStyle style), (style))                \
  X(void, moveTo, (int x, int y), (x, y))                        \
  X(void, lineTo, (int x, int y), (x, y))                        \
  X(void, setPixel, (int x, int y, Rgb c), (x, y, c))            \
  X(void, drawBitmap, (int x, int y), (x, y))                    \
  X(void, setTimerInterval, (Timer t, int ms), (t, ms))          \
  X(void, setTimerEnabled, (Timer t, bool on), (t, on))          \
  X(void, hidePointer, (), ())                                   \
  X(void, setFontSize, (int points), (points))                   \
  X(void, setFontColor, (Rgb c), (c))                            \
  X(void, setCaption, (std::string_view text), (text))

// Writes whose result the trace records beside their arguments.
#define TARVOSH_PORT_WRITES_WITH_RESULT(X)                           \
  X(bool, loadPicture, (Sprite s, std::string_view file), (s, file)) \
  X(Sprite, createSprite, (), ())                                    \
  X(bool, loadBitmap, (std::string_view file), (file))

// Declarations made from the lists, for the port and for each class that implements all of it.
#define TARVOSH_PORT_DECLARE_READ(result, name, parameters, arguments) virtual result name parameters const = 0;
#define TARVOSH_PORT_DECLARE_WRITE(result, name, parameters, arguments) virtual result name parameters = 0;
#define TARVOSH_PORT_OVERRIDE_READ(result, name, parameters, arguments) result name parameters const override;
#define TARVOSH_PORT_OVERRIDE_WRITE(result, name, parameters, arguments) result name parameters override;
#define TARVOSH_PORT_OVERRIDES                                 \
  TARVOSH_PORT_READS(TARVOSH_PORT_OVERRIDE_READ)               \
  TARVOSH_PORT_WRITES(TARVOSH_PORT_OVERRIDE_WRITE)             \
  TARVOSH_PORT_WRITES_WITH_RESULT(TARVOSH_PORT_OVERRIDE_WRITE)

class Port {
 public:
  virtual ~Port() = default;
  TARVOSH_PORT_READS(TARVOSH_PORT_DECLARE_READ)
  TARVOSH_PORT_WRITES(TARVOSH_PORT_DECLARE_WRITE)
  TARVOSH_PORT_WRITES_WITH_RESULT(TARVOSH_PORT_DECLARE_WRITE)
};

}  // namespace tarvosh
