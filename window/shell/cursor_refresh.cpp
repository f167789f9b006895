// Unset, then set: Qt sends the cursor to the platform only when it changes.
#include "window/shell/cursor_refresh.h"

#include <QEvent>

namespace tarvosh::shell {

namespace {

// Once, at the widget's next Enter or pointer move, whichever comes first.
class RefreshOnReturn final : public QObject {
 public:
  explicit RefreshOnReturn(QWidget& widget) : QObject(&widget), widget_(widget) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &widget_ && (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove)) {
      refreshCursor(widget_);
      widget_.removeEventFilter(this);
      deleteLater();
    }
    return false;
  }

 private:
  QWidget& widget_;
};

}  // namespace

void refreshCursor(QWidget& widget) {
  const QCursor cursor = widget.cursor();
  widget.unsetCursor();
  widget.setCursor(cursor);
}

void refreshCursorAfterBox(QWidget& widget) {
  refreshCursor(widget);
  widget.installEventFilter(new RefreshOnReturn(widget));
}

}  // namespace tarvosh::shell
