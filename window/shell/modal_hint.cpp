// A dialog marked modal for the compositor, at the one moment that counts.
#include "window/shell/modal_hint.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QWindow>

#include "window/shell/gtk_shell.h"

namespace tarvosh::shell {

bool gtkModalHintWanted(DialogGlobals offered, const QVersionNumber& qt) {
  const bool qtSaysItself = offered.xdgDialog && qt >= QVersionNumber(6, 8);
  return offered.gtkShell && !qtSaysItself;
}

namespace {

// Qt's Wayland platform exposes a window only on the compositor's first configure, which answers the
// xdg_toplevel, and commits the first buffer only when the expose is handled, after this filter.
class MarkModalOnExpose final : public QObject {
 public:
  explicit MarkModalOnExpose(QWidget& dialog) : QObject(&dialog) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* window = qobject_cast<QWindow*>(watched);
    if (event->type() == QEvent::Expose && window && window->isExposed()) {
      window->removeEventFilter(this);
      markModalThroughGtkShell(*window);
    }
    return false;
  }
};

}  // namespace

void markModalWhenMapped(QWidget& dialog) {
  if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) return;
  if (!gtkModalHintWanted(compositorDialogGlobals(), QLibraryInfo::version())) return;
  dialog.winId();  // the native window, to watch
  dialog.windowHandle()->installEventFilter(new MarkModalOnExpose(dialog));
}

}  // namespace tarvosh::shell
