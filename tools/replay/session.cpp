// The headless game: each scenario command is the call the real window would make on the game.
#include "tools/replay/session.h"

#include "tools/replay/snapshot_file.h"

namespace tarvosh::replay {

namespace {
// Plays scenario commands on a window::Play and traces them as JSON lines. The game writes its
// calls to held_, not to the trace, so that a command can put its own event line ahead of them
// even when that line depends on the call's result. Each command calls the game, lets writeEvent
// send the line and the held calls, then passes the frame to settle for a waiting repaint. Without
// a trace stream nothing is held or written.
std::string buttonField(MouseButton b) { return R"("button":")" + std::string(buttonName(b)) + '"'; }

// The count is not passed here: start() gives it to create(). An empty `files` leaves the picture
// folder at its default.
window::PlaySetUp playSetUp(const Scenario& setUp, std::ostream* trace) {
  window::PlaySetUp play;
  play.screenWidth = setUp.screenWidth;
  play.screenHeight = setUp.screenHeight;
  play.seed = setUp.seed;
  play.trace = trace;
  if (!setUp.files.empty()) play.pictureFolder = setUp.files;
  return play;
}
}  // namespace

// play_ receives the address of held_, so held_ must stay declared before it. The cast relies on
// the range the parser enforces.
Session::Session(const Scenario& setUp, std::ostream* trace)
    : trace_(trace),
      play_(playSetUp(setUp, trace ? &held_ : nullptr)),
      count_(static_cast<std::uint8_t>(setUp.count)),
      pointerX_(setUp.screenWidth / 2),
      pointerY_(setUp.screenHeight / 2) {}

void Session::start() {
  const auto frame = play_.create(count_);
  // The seed is known only once FormCreate has seeded the generator, so its calls were held back.
  if (trace_) {
    *trace_ << traceHeader(play_.screenSize().width(), play_.screenSize().height(), count_, play_.seed()) << '\n';
  }
  writeEvent("");
  settle(frame);
}

void Session::round() {
  // This line needs nothing from the call, so it is noted before it.
  note(R"({"ev":"tick"})");
  auto frame = play_.tick();
  if (frame.timer2.enabled) {
    note(R"({"ev":"timer2"})");
    // The second frame replaces the first, so settle sees the state after both timers.
    frame = play_.timer2();
  }
  writeEvent("");
  settle(frame);
}

void Session::move(int x, int y) {
  pointerX_ = x;
  pointerY_ = y;
  const auto frame = play_.move(x, y);
  // The target is known only from the frame, so the line is written after the call.
  writeEvent(R"({"ev":"move","x":)" + std::to_string(x) + R"(,"y":)" + std::to_string(y) + R"(,"to":)" +
             jsonString(frame.routed.name()) + "}");
  settle(frame);
}

window::RouteTarget Session::press(MouseButton b) {
  // A press carries no position of its own; it lands where the last move left the pointer, or at
  // the centre.
  const auto frame = play_.press(b, pointerX_, pointerY_);
  writeEvent(R"({"ev":"press",)" + buttonField(b) + R"(,"to":)" + jsonString(frame.routed.name()) + "}");
  settle(frame);
  return frame.routed;
}

void Session::release(MouseButton b) {
  const auto frame = play_.release(b, pointerX_, pointerY_);
  writeEvent(R"({"ev":"release",)" + buttonField(b) + "}");
  settle(frame);
}

void Session::button1() {
  note(R"({"ev":"button1"})");
  const auto frame = play_.button1();
  writeEvent("");
  settle(frame);
}

// Every command settles its frame, so the wall is repainted already.
bool Session::snapshot(const std::string& file) {
  return writeSnapshot(play_.wall(), file);
}

std::vector<std::string> Session::takeFailures() {
  std::vector<std::string> lines;
  while (const auto failure = play_.nextFailure()) lines.push_back(failure->file + ": " + failure->message);
  return lines;
}

void Session::note(const std::string& eventLine) {
  if (trace_) held_ << eventLine << '\n';
}

void Session::writeEvent(const std::string& eventLine) {
  if (!trace_) return;
  if (!eventLine.empty()) *trace_ << eventLine << '\n';
  *trace_ << held_.str();
  // Without this the next event would write the same calls again.
  held_.str({});
}

void Session::settle(const window::Frame& frame) {
  if (frame.repaintWaits) play_.idle();
}

}  // namespace tarvosh::replay
