// A game played headless: the window model, the real swarm and generator, driven one scenario command at a time.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "swarm/swarm.h"
#include "swarm/tracing_port.h"
#include "swarm/tracing_random.h"
#include "tools/replay/scenario.h"
#include "window/model/play_model.h"

namespace tarvosh::replay {

class Session {
 public:
  // Takes the scenario's set-up values, not its commands. The pointer starts at the screen's centre.
  // With a trace stream, every port call and draw is written to it as a JSON line.
  Session(const Scenario& setUp, std::ostream* trace);
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // The trace's header line, then FormCreate. Call once, before any event.
  void start();

  // Timer1Timer, then Timer2Timer if Timer2 is enabled, then the pending repaint.
  void round();
  void move(int x, int y);
  // Where routing sent the press; a press on the swatter swats.
  window::RouteTarget press(PointerButton b);
  void release(PointerButton b);
  void button1();
  // The wall after the pending repaint, as PNG; false when the file could not be written.
  bool snapshot(const std::string& file);

  // Failed picture loads since the last call, as "file: message." lines.
  std::vector<std::string> takeLoadErrors();

  const Swarm& swarm() const { return swarm_; }
  const window::PlayModel& model() const { return model_; }
  std::uint64_t seed() const { return generator_.usedSeed(); }
  int pointerX() const { return pointerX_; }
  int pointerY() const { return pointerY_; }

 private:
  // Writes the event line, then the calls its handler made (held back until the line is known).
  void writeEvent(const std::string& eventLine);
  void repaintPending();

  window::PlayModel model_;
  Generator generator_;
  Swarm swarm_;
  std::ostream* trace_ = nullptr;
  std::ostringstream held_;  // the calls of the handler under way
  std::unique_ptr<TracingPort> tracingPort_;
  std::unique_ptr<TracingRandom> tracingRandom_;
  Field field_;
  int pointerX_ = 0;
  int pointerY_ = 0;
};

}  // namespace tarvosh::replay
