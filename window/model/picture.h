// A component's picture: a bitmap or an icon, with the image that repaints draw.
#pragma once

#include <QImage>
#include <QSize>
#include <memory>

#include "window/model/face.h"

namespace tarvosh::window {

// Every icon shows at the standard icon size, whatever the size of the image inside it.
inline constexpr int iconSize = 32;

// The last colour-keyed face made of a bitmap and the size it was made for.
struct KeyedFace {
  QSize shown;
  std::shared_ptr<const Face> face;
};

struct Picture {
  enum class Kind { none, bitmap, icon };
  Kind kind = Kind::none;
  QImage image;  // bitmaps in RGB32; icons already at 32 x 32, premultiplied, alpha from the mask
  std::shared_ptr<const Face> face;  // the image as drawn; shared by every copy of the picture
  // Shared by every copy too, the picture cache's entry among them: a swing that loads the same
  // swatter file again finds its keyed face made. None for a picture not read from a file.
  std::shared_ptr<KeyedFace> keyed;

  bool empty() const { return kind == Kind::none; }
  QSize size() const { return image.size(); }
};

// A bitmap from decoded pixels; opaque.
Picture bitmapPicture(const QImage& decoded);
// An icon from decoded pixels with alpha, scaled to 32 x 32 without smoothing when it is not.
Picture iconPicture(const QImage& decoded);

// What a component draws of its picture: the picture's own face, or, for a component that
// treats its bottom-left pixel's colour as transparent, a bitmap's face with that colour cleared.
// A keyed face is built only for the picture's top-left part of `shown` size (all of it when
// `shown` is empty): a fixed box shows no more, and a player's big picture then costs no more
// at each load than a small one. It is made once per picture and size, and kept in `keyed`.
std::shared_ptr<const Face> faceOf(const Picture& picture, bool colourKeyed, QSize shown = {});

}  // namespace tarvosh::window
