// Watches the window for exposes and marks them on the widget before Qt handles them.
#include "window/shell/expose_repaint.h"

#include <QExposeEvent>
#include <QWindow>

namespace tarvosh::shell {

ExposeRepaint::ExposeRepaint(QWidget& widget) : QObject(&widget), widget_(widget) {
  widget.winId();
  widget.windowHandle()->installEventFilter(this);
}

bool ExposeRepaint::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Expose && watched == widget_.windowHandle()) {
    // Qt would have widgets repaint in a paint event, but only the expose says where.
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    widget_.update(static_cast<QExposeEvent*>(event)->region());
    QT_WARNING_POP
  }
  return false;
}

}  // namespace tarvosh::shell
