// One picture component or the label on the play window: its box, visibility and what it draws.
#pragma once

#include <QImage>
#include <QRect>

#include "window/model/picture.h"

namespace tarvosh::window {

struct Component {
  QRect box;                 // Left, Top, Width, Height
  bool visible = false;
  bool autoSize = false;     // takes its picture's size
  bool colourKeyed = false;  // its picture's bottom-left colour is transparent
  bool isLabel = false;
  Picture picture;           // the label has none
  QImage face;               // drawn top-left in the box, cropped to it; premultiplied or opaque

  // The part of the wall that a repaint draws for this component.
  QRect drawnRect() const {
    return QRect(box.topLeft(), face.size()).intersected(box);
  }
};

}  // namespace tarvosh::window
