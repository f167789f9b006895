// The swatter stands in for the hidden pointer: each move is two writes through the port, like any sprite move.
#include "swarm/pointer_handlers.h"

namespace tarvosh {

void FormMouseMove(Field& field, int x, int y) {
  field.port.setLeft(named::hlop, x - 25);
  field.port.setTop(named::hlop, y - 25);
}

void hlopMouseMove(Field& field, int x, int y) {
  Port& port = field.port;
  port.setLeft(named::hlop, port.left(named::hlop) + x - 25);
  port.setTop(named::hlop, port.top(named::hlop) + y - 25);
}

}  // namespace tarvosh
