// Telling compositors that place windows by their type that a dialog is one.
#pragma once

#include <QVersionNumber>
#include <QWidget>

#include "window/shell/server_decorations.h"

namespace tarvosh::shell {

// Whether a dialog should be marked modal through gtk_shell1: mutter centres modal dialogs, over their
// transient parent or on the monitor, and places other windows from the top left. Not where Qt (from
// 6.8) already says so itself through xdg-dialog, nor where the compositor has no gtk_shell1.
bool gtkModalHintWanted(DialogGlobals offered, const QVersionNumber& qt);

// On Wayland, where wanted, marks the dialog modal once it has its xdg_toplevel and before its first
// frame: at the first expose of its window. Elsewhere nothing.
void markModalWhenMapped(QWidget& dialog);

}  // namespace tarvosh::shell
