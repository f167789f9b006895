// GTK's shell extension (gtk_shell1), on Qt's own Wayland connection.
#pragma once

#include <QWindow>

namespace tarvosh::shell {

// Asks the compositor, through gtk_shell1, to treat the window as a modal dialog. The request goes out
// with Qt's own, in order: it counts only between the window's xdg_toplevel and its first buffer, where
// mutter has the window but has not placed it yet. The first call binds gtk_shell1 on Qt's connection,
// with one round trip on an event queue of our own, so that Qt's dispatch is left alone. Nothing
// without gtk_shell1 or a Wayland surface.
void markModalThroughGtkShell(QWindow& window);

}  // namespace tarvosh::shell
