// A port that passes every operation on to another: a decorator overrides only the operations it adds to.
#pragma once

#include "swarm/port.h"

namespace tarvosh {

#define TARVOSH_FORWARD_READ(result, name, parameters, arguments) \
  result name parameters const override { return inner_.name arguments; }
#define TARVOSH_FORWARD_WRITE(result, name, parameters, arguments) \
  result name parameters override { return inner_.name arguments; }

class ForwardingPort : public Port {
 public:
  explicit ForwardingPort(Port& inner) : inner_(inner) {}

  TARVOSH_PORT_READS(TARVOSH_FORWARD_READ)
  TARVOSH_PORT_WRITES(TARVOSH_FORWARD_WRITE)
  TARVOSH_PORT_WRITES_WITH_RESULT(TARVOSH_FORWARD_WRITE)

 private:
  Port& inner_;
};

#undef TARVOSH_FORWARD_READ
#undef TARVOSH_FORWARD_WRITE

}  // namespace tarvosh
