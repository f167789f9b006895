// The built-in XPMs as pictures: the holders are icons, the swatter and the splat bitmaps.
#include "window/model/builtin_pictures.h"

#include "pictures/builtin.h"

namespace tarvosh::window {

Picture builtinHolderPicture(int k) { return iconPicture(QImage(pictures::holderXpm(k))); }

Picture builtinSwatterPicture() { return bitmapPicture(QImage(pictures::swatterXpm())); }

Picture builtinSplatPicture() { return bitmapPicture(QImage(pictures::splatXpm())); }

}  // namespace tarvosh::window
