// Round-capped solid lines of two pixels' width and more.
#pragma once

#include <QPoint>
#include <QRgb>

#include "window/model/changed_area.h"
#include "window/model/wall_pixels.h"

namespace tarvosh::window {

// A line of `width` (at least 2) from `from` to `to` with round caps at both ends, clipped to the
// wall, each row written recorded in `changed`.
void wideLine(const WallPixels& wall, QPoint from, QPoint to, QRgb ink, int width, ChangedArea& changed);

}  // namespace tarvosh::window
