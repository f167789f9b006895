// A native child window of the play window, stacked under the buttons and painted only by the X server.
#include "window/shell/wall_window.h"

#include <QEvent>
#include <QPaintEvent>

namespace tarvosh::shell {

WallWindow::WallWindow(QWidget& parent) : QWidget(&parent) {
  setObjectName(QStringLiteral("wall"));
  // Painted outside Qt's paint system: no backing store, no background, nothing under it to show.
  setAttribute(Qt::WA_PaintOnScreen);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);
  // The pointer's events go on to the play window, which ignores none of them: only moves
  // with a button up need tracking here to be passed on at all.
  setMouseTracking(true);
  setGeometry(parent.rect());
  parent.installEventFilter(this);
  winId();  // native, and with it its siblings, the buttons, which stay above it
  lower();
}

void WallWindow::paintEvent(QPaintEvent* event) {
  if (exposed_) exposed_(event->region());
}

bool WallWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == parentWidget() && event->type() == QEvent::Resize) setGeometry(parentWidget()->rect());
  return false;
}

}  // namespace tarvosh::shell
