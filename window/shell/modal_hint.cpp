// A dialog marked modal for the compositor, at the one moment that counts.
#include "window/shell/modal_hint.h"

#include <QLibraryInfo>

#include "window/shell/first_expose.h"
#include "window/shell/gtk_shell.h"
#include "window/shell/on_wayland.h"

namespace tarvosh::shell {

bool gtkModalHintWanted(DialogGlobals offered, const QVersionNumber& qt) {
  const bool qtSaysItself = offered.xdgDialog && qt >= QVersionNumber(6, 8);
  return offered.gtkShell && !qtSaysItself;
}

void markModalWhenMapped(QWidget& dialog) {
  if (!onWayland()) return;
  if (!gtkModalHintWanted(compositorDialogGlobals(), QLibraryInfo::version())) return;
  // Qt's Wayland platform exposes a window only on the compositor's first configure, which answers
  // the xdg_toplevel, and commits the first buffer only when the expose has been handled.
  whenFirstExposed(dialog, [](QWindow& window) { markModalThroughGtkShell(window); });
}

}  // namespace tarvosh::shell
