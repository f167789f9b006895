// A component's picture: a bitmap or an icon, with the image that repaints draw.
#pragma once

#include <QImage>
#include <QSize>
#include <memory>

#include "window/model/face.h"

namespace tarvosh::window {

// Every icon shows at the standard icon size, whatever the size of the image inside it.
inline constexpr int iconSize = 32;

// What repaints draw of a picture, each made when first asked for: a bitmap drawn only through its
// colour key never needs its plain face.
struct PictureFaces {
  std::shared_ptr<const Face> plain;  // the image as drawn
  QSize keyedShown;                   // the size the last colour-keyed face was made for
  std::shared_ptr<const Face> keyed;
};

struct Picture {
  enum class Kind { none, bitmap, icon };
  Kind kind = Kind::none;
  QImage image;  // bitmaps in RGB32; icons already at 32 x 32, premultiplied, alpha from the mask
  // Shared by every copy, the picture cache's entry among them: a swing that loads the same swatter
  // file again finds its keyed face made. None for no picture.
  std::shared_ptr<PictureFaces> faces;

  bool empty() const { return kind == Kind::none; }
  QSize size() const { return image.size(); }
};

// A bitmap from decoded pixels; opaque.
Picture bitmapPicture(const QImage& decoded);
// An icon from decoded pixels with alpha, scaled to 32 x 32 without smoothing when it is not.
Picture iconPicture(const QImage& decoded);

// What a component draws of its picture: the picture's own face, or, for a component that
// treats its bottom-left pixel's colour as transparent, a bitmap's face with that colour cleared;
// none for no picture.
// A keyed face is built only for the picture's top-left part of `shown` size (all of it when
// `shown` is empty): a fixed box shows no more, and a player's big picture then costs no more
// at each load than a small one. It is made once per picture and size, and kept in `faces`.
std::shared_ptr<const Face> faceOf(const Picture& picture, bool colourKeyed, QSize shown = {});

}  // namespace tarvosh::window
