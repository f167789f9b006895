// Window flags and placement for the dialogs.
#include "window/shell/dialog_window.h"

namespace tarvosh::shell {

void setDialogButtons(QWidget& dialog) {
  dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
}

void centreOn(QWidget& dialog, const QScreen& screen) {
  dialog.setScreen(const_cast<QScreen*>(&screen));
  dialog.adjustSize();
  // Before it is shown the frame is not known: the dialog's own area is centred.
  QRect area(QPoint(), dialog.size());
  area.moveCenter(screen.availableGeometry().center());
  dialog.move(area.topLeft());
}

}  // namespace tarvosh::shell
