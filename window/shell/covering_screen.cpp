// The order that puts the play window full screen on every window manager tried, Xwayland's included.
#include "window/shell/covering_screen.h"

namespace tarvosh::shell {

void prepareToCover(QWidget& window, QScreen& screen) {
  window.setScreen(&screen);
  window.setGeometry(screen.geometry());
  window.setWindowState(Qt::WindowFullScreen);
}

void showCovering(QWidget& window, QScreen& screen) {
  if (window.geometry() != screen.geometry()) window.setGeometry(screen.geometry());
  window.showFullScreen();
  window.activateWindow();
}

}  // namespace tarvosh::shell
