// Window flags and placement for the dialogs.
#include "window/shell/dialog_window.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QWindow>

#include "window/shell/modal_hint.h"
#include "window/shell/server_decorations.h"
#include "window/shell/title_strip.h"

namespace tarvosh::shell {

namespace {

bool onWayland() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

}  // namespace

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

namespace {

// Once, at the first expose of the dialog's window.
class ActivateOnExpose final : public QObject {
 public:
  explicit ActivateOnExpose(QWidget& dialog) : QObject(&dialog), dialog_(&dialog) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* window = qobject_cast<QWindow*>(watched);
    if (event->type() == QEvent::Expose && window && window->isExposed() && dialog_) {
      window->removeEventFilter(this);
      dialog_->activateWindow();
    }
    return false;
  }

 private:
  QPointer<QWidget> dialog_;
};

}  // namespace

void activateWhenExposed(QWidget& dialog) {
  // X11 window managers focus a transient box themselves, and without one the keyboard is given apart.
  if (!onWayland()) return;
  dialog.winId();  // the native window, to watch
  dialog.windowHandle()->installEventFilter(new ActivateOnExpose(dialog));
}

}  // namespace tarvosh::shell
