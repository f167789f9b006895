// The keys that end the game, whether or not the play window is the active one.
#pragma once

#include <QPushButton>
#include <QWidget>

namespace tarvosh::shell {

// Esc and the underlined letter "П" (with or without Alt) press cancel wherever the focus is in form.
// They act on every key the window is given, active or not: some compositors (sway with Xwayland)
// hand the keys back after a box without making the window active again, and a window shortcut
// would stay dead until a click.
void addCancelKeys(QWidget& form, QPushButton& cancel);

}  // namespace tarvosh::shell
