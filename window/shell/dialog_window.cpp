// Window flags and placement for the dialogs.
#include "window/shell/dialog_window.h"

#include "window/shell/first_expose.h"
#include "window/shell/modal_hint.h"
#include "window/shell/on_wayland.h"
#include "window/shell/server_decorations.h"
#include "window/shell/title_strip.h"

namespace tarvosh::shell {

void setDialogButtons(QWidget& dialog) {
  dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  // X11 window managers and compositors that decorate windows themselves honour the flags.
  if (onWayland() && !compositorDrawsTitleBars()) addTitleStrip(dialog);
  markModalWhenMapped(dialog);  // last: its native window must outlive the flags above
}

void centreOn(QWidget& dialog, QScreen& screen) {
  dialog.setScreen(&screen);
  dialog.adjustSize();
  // Before it is shown the frame is not known: the dialog's own area is centred.
  QRect area(QPoint(), dialog.size());
  area.moveCenter(screen.availableGeometry().center());
  dialog.move(area.topLeft());
}

void activateWhenExposed(QWidget& dialog) {
  // X11 window managers focus a transient box themselves, and without one the keyboard is given apart.
  if (!onWayland()) return;
  whenFirstExposed(dialog, [&dialog](QWindow&) { dialog.activateWindow(); });
}

}  // namespace tarvosh::shell
