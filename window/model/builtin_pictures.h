// The pictures the window carries in its design: the eight holders' icons, the swatter, the splat.
#pragma once

#include "window/model/picture.h"

namespace tarvosh::window {

Picture builtinHolderPicture(int k);  // k = 1..8
Picture builtinSwatterPicture();
Picture builtinSplatPicture();

}  // namespace tarvosh::window
