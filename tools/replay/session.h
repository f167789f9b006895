// A game played headless: scenario commands become calls on the game, and each call its event line in the trace.
#pragma once

#include <cstdint>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "tools/replay/scenario.h"
#include "window/play/play.h"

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

  // Timer1 fires, then Timer2 if it is enabled, then the pending repaint.
  void round();
  void move(int x, int y);
  // Where routing sent the press; a press on the swatter swats.
  window::RouteTarget press(MouseButton b);
  void release(MouseButton b);
  void button1();
  // The wall after the pending repaint, as PNG; false when the file could not be written.
  bool snapshot(const std::string& file);

  // The failures to tell since the last call, as "file: message." lines: like the window's boxes,
  // a file that keeps failing is told once, and again only after a load of it worked.
  std::vector<std::string> takeFailures();

  // The game, for the rule checks to look into (see play_insight.h).
  const window::Play& game() const { return play_; }
  std::uint64_t seed() const { return play_.seed(); }

 private:
  // A line of the session's own, ahead of the calls that follow it.
  void note(const std::string& eventLine);
  // Writes the event line, then the calls its handler made (held back until the line is known).
  void writeEvent(const std::string& eventLine);
  // What the window does with a call's frame: the repaint it left waiting, once no input waits
  // (and a script has none waiting).
  void settle(const window::Frame& frame);

  std::ostream* trace_ = nullptr;
  std::ostringstream held_;  // the calls of the handler under way
  window::Play play_;
  std::uint8_t count_ = 0;
  int pointerX_ = 0;
  int pointerY_ = 0;
};

}  // namespace tarvosh::replay
