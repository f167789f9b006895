// Asks a compositing X11 window manager to leave the full-screen play window uncomposited.
#pragma once

#include <QWidget>

namespace tarvosh::shell {

// Sets _NET_WM_BYPASS_COMPOSITOR to 1 on window's native window, on X11 only: a compositor that
// honours it (kwin, mutter, picom) then stops redrawing the screen for each of the game's small
// changes. Elsewhere nothing: Wayland compositors scan a full-screen opaque surface out by
// themselves, and Qt offers no request for it. Returns whether the hint was set.
bool askToBypassCompositor(QWidget& window);

}  // namespace tarvosh::shell
