// The game's icon: the first mosquito frame, scaled pixel for pixel to the usual icon sizes.
#pragma once

#include <QIcon>
#include <QImage>

#include "tarvosh/desktop_identity.h"

namespace tarvosh::shell {

// The icon at size x size, nearest-neighbour so that the pixel art stays crisp.
QImage iconImage(int size);

// Every size in one icon, for the windows and dialogs, each drawn when asked for.
QIcon gameIcon();

}  // namespace tarvosh::shell
