// The play window's pointer, given again after a box.
#pragma once

#include <QWidget>

namespace tarvosh::shell {

// Sets widget's own cursor anew. Wayland compositors (weston, mutter) keep the arrow a box showed
// until the pointer enters another surface; setting the same cursor again is no change to Qt, so it
// is unset first.
void refreshCursor(QWidget& widget);

}  // namespace tarvosh::shell
