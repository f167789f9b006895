// A top-level window destroyed by another program (xdotool windowclose, a killed window manager
// frame) counts as closed, so the game never runs on without a window.
#pragma once

#include <QWidget>

namespace tarvosh::shell {

// Closes `window` when the X server reports its native window destroyed by someone else. The
// watch ends with the window.
void closeWhenDestroyedOutside(QWidget& window);

}  // namespace tarvosh::shell
