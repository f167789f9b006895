// The keys that close a box, also when the compositor leaves the keyboard with the window it blocks.
#pragma once

#include <QMessageBox>

namespace tarvosh::shell {

// On Wayland, Enter and Escape press the box's answer while the box is up, whichever of the game's
// windows has the keyboard: over a full-screen window sway maps the box without it and refuses to
// hand it over. Elsewhere the box is given the keyboard and nothing is added.
void closeOnKeysWhileUp(QMessageBox& box);

// What closeOnKeysWhileUp adds on Wayland. Qt drops the keys of a window a modal box blocks, but
// matches application shortcuts before that: the box's own catch its keys from any of the windows.
void addAnswerKeys(QMessageBox& box);

}  // namespace tarvosh::shell
