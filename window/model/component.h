// One picture component or the label on the play window: its box, visibility and what it draws.
#pragma once

#include <QRect>
#include <memory>

#include "window/model/face.h"
#include "window/model/rects.h"

#include "window/model/picture.h"

namespace tarvosh::window {

struct Component {
  QRect box;                 // Left, Top, Width, Height
  bool visible = false;
  bool autoSize = false;     // takes its picture's size
  bool colourKeyed = false;  // its picture's bottom-left colour is transparent
  bool isLabel = false;
  // Shared with the holder it was assigned from: a round assigns each mosquito a picture, and one
  // shared count to move costs less than copying the picture's image and shared faces. None: the
  // label's, or a component never given one.
  std::shared_ptr<const Picture> picture;
  std::shared_ptr<const Face> face;  // drawn top-left in the box, cropped to it; none: nothing

  // The part of the wall that a repaint draws for this component.
  QRect drawnRect() const {
    return face ? meet(QRect(box.topLeft(), face->size()), box) : QRect();
  }
  // The part of `area` (which lies in the box) where the face is not transparent: the rest of the
  // box shows what lies beneath.
  QRect inkWithin(const QRect& area) const {
    return face ? meet(face->inkBox().translated(box.topLeft()), area) : QRect();
  }
};

}  // namespace tarvosh::window
