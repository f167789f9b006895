// The play window's three buttons.
#pragma once

#include <QPushButton>
#include <QWidget>

namespace tarvosh::shell {

struct FormButtons {
  QPushButton* BitBtn1 = nullptr;  // closes the game; the window's cancel button
  QPushButton* Button1 = nullptr;  // the banner
  QPushButton* Button2 = nullptr;  // nothing visible
};

// The buttons at their design places and sizes, in 8-point sans-serif with the arrow pointer,
// above everything on the window, in tab order BitBtn1, Button1, Button2. Enter and the space bar
// press the focused one; Tab and the arrow keys move the focus among them.
FormButtons makeFormButtons(QWidget& form);

}  // namespace tarvosh::shell
