// The wall's pen and the rasteriser behind move-to, line-to and set-pixel.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>

#include "swarm/port.h"

namespace tarvosh::window {

struct Pen {
  Rgb color{};
  int width = 1;
  PenStyle style = PenStyle::solid;
  QPoint position{0, 0};  // where the next line starts; it outlives every handler
};

// Draws a line from the pen's position to `to` on `wall` and makes `to` the pen's position.
// Widths 0 and 1 give the 1-pixel line: styled, gaps painted white, the end point left unset.
// Wider pens give a solid line with round caps at both ends. Returns the pixels touched
// (empty when the line lies wholly off the wall).
QRect drawLine(QImage& wall, Pen& pen, QPoint to);

// Sets one pixel; returns its rectangle, or an empty one off the wall.
QRect setWallPixel(QImage& wall, QPoint at, Rgb color);

// The RGB32 value of a colour.
inline QRgb wallColor(Rgb c) { return qRgb(c.r, c.g, c.b); }

}  // namespace tarvosh::window
