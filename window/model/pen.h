// The wall's pen and the rasteriser behind move-to, line-to and set-pixel.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>

#include "swarm/port.h"
#include "window/model/changed_area.h"

namespace tarvosh::window {

struct Pen {
  Rgb color{};
  int width = 1;
  PenStyle style = PenStyle::solid;
  QPoint position{0, 0};  // where the next line starts; it outlives every handler
};

// Draws a line from the pen's position to `to` on `wall` and makes `to` the pen's position.
// Widths 0 and 1 give the 1-pixel line: styled, gaps painted white, the end point left unset.
// Wider pens give a solid line with round caps at both ends. The pixels written are recorded
// in `changed` piece by piece, so a long slanting line does not record its whole bounding box.
void drawLine(QImage& wall, Pen& pen, QPoint to, ChangedArea& changed);

// Sets one pixel; returns its rectangle, or an empty one off the wall.
QRect setWallPixel(QImage& wall, QPoint at, Rgb color);

// The RGB32 value of a colour.
inline QRgb wallColor(Rgb c) { return qRgb(c.r, c.g, c.b); }

}  // namespace tarvosh::window
