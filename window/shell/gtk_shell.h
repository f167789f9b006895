// GTK's shell extension (gtk_shell1), on Qt's own Wayland connection.
#pragma once

#include <QWindow>

namespace tarvosh::shell {

// What the compositor offers that decides how a dialog is placed.
struct DialogGlobals {
  bool gtkShell = false;   // gtk_shell1, recent enough to release what it hands out (mutter)
  bool xdgDialog = false;  // xdg_wm_dialog_v1 (mutter 47 on, kwin 6)
};

// Read once from Qt's connection, on an event queue of our own so that Qt's dispatch is left alone;
// nothing offered off Wayland.
DialogGlobals qtDisplayDialogGlobals();

// Asks the compositor, through gtk_shell1, to treat the window as a modal dialog. The request goes out
// with Qt's own, in order: it counts only between the window's xdg_toplevel and its first buffer, where
// mutter has the window but has not placed it yet. Nothing without gtk_shell1 or a Wayland surface.
void markModalThroughGtkShell(QWindow& window);

}  // namespace tarvosh::shell
