// A port that forwards every call to another and writes each write as a JSON line, for replays and bug reports.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

#include "swarm/forwarding_port.h"

namespace tarvosh {

// text as a JSON string literal, quotes included; UTF-8 passes through unchanged.
std::string jsonString(std::string_view text);
// "#rrggbb", lower case.
std::string colourText(Rgb c);
// The first line of a trace: {"screen":[W,H],"count":N,"seed":S}.
std::string traceHeader(int screenWidth, int screenHeight, int count, std::uint64_t seed);

#define TARVOSH_TRACED_WRITE(result, name, parameters, arguments) \
  void name parameters override {                                 \
    ForwardingPort::name arguments;                               \
    write(name##Line arguments);                                  \
  }
#define TARVOSH_TRACE_LINE(result, name, parameters, arguments) std::string name##Line parameters const;

// Reads pass through untraced; every write is traced after it was forwarded, even one that changes nothing.
class TracingPort final : public ForwardingPort {
 public:
  TracingPort(Port& inner, std::ostream& out) : ForwardingPort(inner), out_(out) {}

  TARVOSH_PORT_WRITES(TARVOSH_TRACED_WRITE)
  bool loadPicture(Sprite s, std::string_view file) override;
  Sprite createSprite() override;
  bool loadBitmap(std::string_view file) override;

 private:
  // Each write's line, made once the write was forwarded.
  TARVOSH_PORT_WRITES(TARVOSH_TRACE_LINE)
  void write(const std::string& jsonObject);
  std::ostream& out_;
};

#undef TARVOSH_TRACED_WRITE
#undef TARVOSH_TRACE_LINE

}  // namespace tarvosh
