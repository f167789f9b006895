// The play window's pointer, given again after a box.
#pragma once

#include <QWidget>

namespace tarvosh::shell {

// Sets widget's own cursor anew. Wayland compositors (weston, mutter) keep the arrow a box showed
// until the pointer enters another surface; setting the same cursor again is no change to Qt, so it
// is unset first.
void refreshCursor(QWidget& widget);

// Sets it anew now and once more when the pointer next comes onto the widget: a box closed by a
// click leaves the pointer on the box, and Qt gives the widget the arrow it had under the box when the
// pointer comes back (weston).
void refreshCursorAfterBox(QWidget& widget);

}  // namespace tarvosh::shell
