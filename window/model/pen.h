// The wall's pen and the rasteriser behind move-to, line-to and set-pixel.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>

#include "swarm/port.h"
#include "window/model/changed_area.h"
#include "window/model/wall_pixels.h"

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
void drawLine(const WallPixels& wall, Pen& pen, QPoint to, ChangedArea& changed);

// The RGB32 value of a colour.
inline QRgb wallColor(Rgb c) { return qRgb(c.r, c.g, c.b); }

// Sets one pixel and records it in `changed`; a point off the wall changes nothing.
// Inline: a splash sets two single pixels for every stroke it draws.
inline void setWallPixel(const WallPixels& wall, QPoint at, Rgb color, ChangedArea& changed) {
  if (!wall.contains(at.x(), at.y())) return;
  wall.row(at.y())[at.x()] = wallColor(color);
  changed.addPixel(at.x(), at.y());
}

}  // namespace tarvosh::window
