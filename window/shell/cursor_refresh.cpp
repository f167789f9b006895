// Unset, then set: Qt sends the cursor to the platform only when it changes.
#include "window/shell/cursor_refresh.h"

namespace tarvosh::shell {

void refreshCursor(QWidget& widget) {
  const QCursor cursor = widget.cursor();
  widget.unsetCursor();
  widget.setCursor(cursor);
}

}  // namespace tarvosh::shell
