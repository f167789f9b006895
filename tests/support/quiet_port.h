// A port that reads zero and ignores every write: a test double overrides only what it looks at, so a
// new port operation needs nothing of the doubles that do not.
#pragma once

#include "swarm/port.h"

namespace tarvosh::testing {

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"
#define TARVOSH_QUIET_READ(result, name, parameters, arguments) \
  result name parameters const override { return result(); }
#define TARVOSH_QUIET_WRITE(result, name, parameters, arguments) \
  result name parameters override { return result(); }

class QuietPort : public Port {
 public:
  TARVOSH_PORT_READS(TARVOSH_QUIET_READ)
  TARVOSH_PORT_WRITES(TARVOSH_QUIET_WRITE)
  TARVOSH_PORT_WRITES_WITH_RESULT(TARVOSH_QUIET_WRITE)
};

#undef TARVOSH_QUIET_READ
#undef TARVOSH_QUIET_WRITE
#pragma GCC diagnostic pop

}  // namespace tarvosh::testing
