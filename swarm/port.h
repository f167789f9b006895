// The operations the game needs of the play window: sprites, the wall, the screen, the timers, the label.
#pragma once

#include <cstdint>
#include <span>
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

struct Point {
  int x = 0;
  int y = 0;
};

// A stroke of blood as the wall takes it: the pen's colour and width, on some strokes a line,
// then two pure red dots.
struct Stroke {
  Rgb color{};
  int width = 0;
  bool hasLine = false;
  Point lineFrom, lineTo;
  Point near, far;
};

enum class Timer { Timer1, Timer2 };

class Port {
 public:
  virtual ~Port() = default;

  // Sprites. Every set is one move and takes effect at once.
  virtual int left(Sprite s) const = 0;
  virtual int top(Sprite s) const = 0;
  virtual int width(Sprite s) const = 0;
  virtual int height(Sprite s) const = 0;
  virtual void setLeft(Sprite s, int v) = 0;
  virtual void setTop(Sprite s, int v) = 0;
  virtual void setVisible(Sprite s, bool v) = 0;
  // Copies the holder's picture; an auto-sized sprite takes the picture's size.
  virtual void assignPicture(Sprite s, Sprite holder) = 0;
  // Reads the named file from the picture folder, bitmap or icon by its extension. False when it
  // failed: the sprite keeps its picture and the window, not the caller, tells the user.
  virtual bool loadPicture(Sprite s, std::string_view file) = 0;
  // A new auto-sized picture component owned by the window, above every sprite made so far.
  virtual Sprite createSprite() = 0;

  // The wall and its pen.
  virtual void setPenColor(Rgb c) = 0;
  virtual void setPenWidth(int w) = 0;
  virtual void setPenStyle(PenStyle s) = 0;
  virtual void moveTo(int x, int y) = 0;
  virtual void lineTo(int x, int y) = 0;
  virtual void setPixel(int x, int y, Rgb c) = 0;
  // Loads a bitmap file for drawing on the wall; false when it failed (reported by the window).
  virtual bool loadBitmap(std::string_view file) = 0;
  // Draws the last bitmap loaded, opaque, with its top-left corner at (x, y).
  virtual void drawBitmap(int x, int y) = 0;
  // The strokes in order, each the same as setPenColor and setPenWidth, moveTo and lineTo when it
  // has a line, then setPixel of its two dots. A splash comes in a few such calls; unless a port
  // draws them itself, they reach it as those single operations.
  virtual void drawStrokes(std::span<const Stroke> strokes);

  // The screen, read afresh at every use.
  virtual int screenWidth() const = 0;
  virtual int screenHeight() const = 0;

  virtual void setTimerInterval(Timer t, int ms) = 0;
  virtual void setTimerEnabled(Timer t, bool on) = 0;

  // No pointer shape over the window (cursor value -1).
  virtual void hidePointer() = 0;

  // The banner label StaticText1; it sizes itself to its caption (UTF-8).
  virtual void setFontSize(int points) = 0;
  virtual void setFontColor(Rgb c) = 0;
  virtual void setCaption(std::string_view text) = 0;
};

}  // namespace tarvosh
