// Paints part of the wall onto the widget being painted, by copying rows where it can.
#pragma once

#include <QImage>
#include <QRegion>
#include <QWidget>

namespace tarvosh::shell {

// The image behind a paint device when the wall's rows can be copied into it as they are: a plain
// 32-bit image at one device pixel per wall pixel; else nullptr.
QImage* plainImage(QPaintDevice* device);

// Copies r of the wall into `target` at r + offset, clipped to the target; white beyond the wall.
void copyWallRect(QImage& target, QPoint offset, const QRect& r, const QImage& wall);

// Called from `widget`'s paintEvent. Into a backing store that is a plain 32-bit image at one
// device pixel per wall pixel the rows are copied as they are; elsewhere (a grab, a scaled
// screen) QPainter draws them. What lies beyond the wall is white.
void paintWall(QWidget& widget, const QRegion& region, const QImage& wall);

}  // namespace tarvosh::shell
