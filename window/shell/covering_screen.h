// How the play window comes to cover its screen.
#pragma once

#include <QScreen>
#include <QWidget>

namespace tarvosh::shell {

// The screen's geometry and the full-screen state, given before the window has a native window:
// made with them, it is mapped full screen at once. Set later, on a window already made, Xwayland's
// window managers now and then map it as an ordinary window first and leave it there.
void prepareToCover(QWidget& window, QScreen& screen);

// Frameless over the whole screen: the geometry again, since without a window manager full-screen
// alone leaves a small window; then the full-screen state, and the keyboard asked for.
void showCovering(QWidget& window, QScreen& screen);

}  // namespace tarvosh::shell
