// Paints part of the wall onto the widget being painted, by copying rows where it can.
#pragma once

#include <QImage>
#include <QRegion>
#include <QWidget>

namespace tarvosh::shell {

// Called from `widget`'s paintEvent. Into a backing store that is a plain 32-bit image at one
// device pixel per wall pixel the rows are copied as they are; elsewhere (a grab, a scaled
// screen) QPainter draws them. What lies beyond the wall is white.
void paintWall(QWidget& widget, const QRegion& region, const QImage& wall);

}  // namespace tarvosh::shell
