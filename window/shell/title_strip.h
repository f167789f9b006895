// A dialog's own title strip, where a Wayland compositor leaves the title bar to the program.
#pragma once

#include <QWidget>

namespace tarvosh::shell {

// Makes the dialog frameless and draws its caption and a close button over a strip at its top, with a
// thin frame around it all: Qt's own title bars on Wayland draw minimize and maximize buttons whatever
// the dialog's flags say. Dragging the strip moves the dialog, through the compositor; the close button
// closes it as the title bar's would. The caption follows the window title.
void addTitleStrip(QWidget& dialog);

}  // namespace tarvosh::shell
