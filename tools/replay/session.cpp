// The headless game: each scenario command is the call the real window would make on the game.
#include "tools/replay/session.h"

#include "tools/replay/snapshot_file.h"

namespace tarvosh::replay {

namespace {
std::string buttonField(MouseButton b) { return R"("button":")" + std::string(buttonName(b)) + '"'; }
}  // namespace

Session::Session(const Scenario& setUp, std::ostream* trace)
    : trace_(trace),
      play_(setUp.screenWidth, setUp.screenHeight, setUp.seed, trace ? &held_ : nullptr),
      count_(static_cast<std::uint8_t>(setUp.count)),
      pointerX_(setUp.screenWidth / 2),
      pointerY_(setUp.screenHeight / 2) {
  if (!setUp.files.empty()) play_.model().setPictureFolder(setUp.files);
}

void Session::start() {
  play_.create(count_);
  // The seed is known only once FormCreate has seeded the generator, so its calls were held back.
  if (trace_) {
    *trace_ << traceHeader(play_.model().screenWidth(), play_.model().screenHeight(), count_, play_.seed()) << '\n';
  }
  writeEvent("");
  settle();
}

void Session::round() {
  note(R"({"ev":"tick"})");
  play_.tick();
  if (play_.timerEnabled(Timer::Timer2)) {
    note(R"({"ev":"timer2"})");
    play_.timer2();
  }
  writeEvent("");
  settle();
}

void Session::move(int x, int y) {
  pointerX_ = x;
  pointerY_ = y;
  const auto to = play_.move(x, y);
  writeEvent(R"({"ev":"move","x":)" + std::to_string(x) + R"(,"y":)" + std::to_string(y) + R"(,"to":)" +
             jsonString(to.name()) + "}");
  settle();
}

window::RouteTarget Session::press(MouseButton b) {
  const auto to = play_.press(b, pointerX_, pointerY_);
  writeEvent(R"({"ev":"press",)" + buttonField(b) + R"(,"to":)" + jsonString(to.name()) + "}");
  settle();
  return to;
}

void Session::release(MouseButton b) {
  play_.release(b, pointerX_, pointerY_);
  writeEvent(R"({"ev":"release",)" + buttonField(b) + "}");
  settle();
}

void Session::button1() {
  note(R"({"ev":"button1"})");
  play_.button1();
  writeEvent("");
  settle();
}

bool Session::snapshot(const std::string& file) {
  settle();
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
  held_.str({});
}

void Session::settle() {
  play_.repaint();
  play_.takeChangedRects();  // what a host would flush; no region built only to be dropped
}

}  // namespace tarvosh::replay
