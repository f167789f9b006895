// The game's icon: the first mosquito frame, scaled pixel for pixel to the usual icon sizes.
#pragma once

#include <QIcon>
#include <QImage>
#include <array>

namespace tarvosh::shell {

// The sizes of the hicolor theme's application icons.
inline constexpr std::array iconSizes{16, 24, 32, 48, 64, 128, 256};

// The icon at size x size, nearest-neighbour so that the pixel art stays crisp.
QImage iconImage(int size);

// Every size in one icon, for the windows and dialogs.
QIcon gameIcon();

}  // namespace tarvosh::shell
