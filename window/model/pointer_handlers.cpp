// Both handlers write through the port, so whatever wraps the window sees the swatter's moves.
#include "window/model/pointer_handlers.h"

namespace tarvosh::window {

void FormMouseMove(Port& window, int x, int y) {
  window.setLeft(named::hlop, x - 25);
  window.setTop(named::hlop, y - 25);
}

void hlopMouseMove(Port& window, int x, int y) {
  window.setLeft(named::hlop, window.left(named::hlop) + x - 25);
  window.setTop(named::hlop, window.top(named::hlop) + y - 25);
}

}  // namespace tarvosh::window
