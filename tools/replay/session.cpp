// The headless game: each event runs the handler the real window would run, then the repaint it leaves pending.
#include "tools/replay/session.h"

#include "swarm/banner.h"
#include "swarm/seeding.h"
#include "swarm/swatting.h"
#include "swarm/tick.h"
#include "tools/replay/snapshot_file.h"

namespace tarvosh::replay {

namespace {
window::MouseButton modelButton(PointerButton b) {
  switch (b) {
    case PointerButton::left: return window::MouseButton::left;
    case PointerButton::right: return window::MouseButton::right;
    case PointerButton::middle: return window::MouseButton::middle;
  }
  return window::MouseButton::left;
}

std::string buttonField(PointerButton b) { return R"("button":")" + std::string(buttonName(b)) + '"'; }
}  // namespace

Session::Session(const Scenario& setUp, std::ostream* trace)
    : model_(setUp.screenWidth, setUp.screenHeight),
      generator_(setUp.seed),
      trace_(trace),
      tracingPort_(trace ? std::make_unique<TracingPort>(model_, held_) : nullptr),
      tracingRandom_(trace ? std::make_unique<TracingRandom>(generator_, held_) : nullptr),
      field_{tracingPort_ ? static_cast<Port&>(*tracingPort_) : static_cast<Port&>(model_),
             tracingRandom_ ? static_cast<Random&>(*tracingRandom_) : static_cast<Random&>(generator_)},
      pointerX_(setUp.screenWidth / 2),
      pointerY_(setUp.screenHeight / 2) {
  if (!setUp.files.empty()) model_.setPictureFolder(setUp.files);
  // The swatter following the pointer is the window's own write; the trace shows it like the swarm's.
  if (tracingPort_) model_.setHandlerPort(tracingPort_.get());
  swarm_.mosquitoCount = static_cast<std::uint8_t>(setUp.count);
}

void Session::start() {
  FormCreate(swarm_, field_);
  // The seed is known only once FormCreate has seeded the generator, so its calls were held back.
  if (tracingPort_) {
    *trace_ << R"({"screen":[)" << model_.screenWidth() << ',' << model_.screenHeight()
            << R"(],"count":)" << int{swarm_.mosquitoCount} << R"(,"seed":)" << generator_.usedSeed() << "}\n";
  }
  writeEvent("");
  repaintPending();
}

void Session::round() {
  if (tracingPort_) tracingPort_->event(R"({"ev":"tick"})");
  Timer1Timer(swarm_, field_);
  if (model_.timerEnabled(Timer::Timer2)) {
    if (tracingPort_) tracingPort_->event(R"({"ev":"timer2"})");
    Timer2Timer(swarm_, field_);
  }
  writeEvent("");
  repaintPending();
}

void Session::move(int x, int y) {
  pointerX_ = x;
  pointerY_ = y;
  const auto to = model_.pointerMove(x, y);
  writeEvent(R"({"ev":"move","x":)" + std::to_string(x) + R"(,"y":)" + std::to_string(y) + R"(,"to":)" +
       jsonString(to.name()) + "}");
  repaintPending();
}

window::RouteTarget Session::press(PointerButton b) {
  const auto to = model_.pointerPress(modelButton(b), pointerX_, pointerY_);
  writeEvent(R"({"ev":"press",)" + buttonField(b) + R"(,"to":)" + jsonString(to.name()) + "}");
  if (to.isSwatter()) hlopMouseDown(swarm_, field_);
  writeEvent("");
  repaintPending();
  return to;
}

void Session::release(PointerButton b) {
  model_.pointerRelease(modelButton(b), pointerX_, pointerY_);
  writeEvent(R"({"ev":"release",)" + buttonField(b) + "}");
  repaintPending();
}

void Session::button1() {
  if (tracingPort_) tracingPort_->event(R"({"ev":"button1"})");
  Button1Click(swarm_, field_);
  writeEvent("");
  repaintPending();
}

bool Session::snapshot(const std::string& file) {
  repaintPending();
  return writeSnapshot(model_.wall(), file);
}

std::vector<std::string> Session::takeLoadErrors() {
  std::vector<std::string> lines;
  for (const auto& e : model_.takeLoadErrors()) lines.push_back(e.file + ": " + e.message + ".");
  return lines;
}

void Session::writeEvent(const std::string& eventLine) {
  if (!trace_) return;
  if (!eventLine.empty()) *trace_ << eventLine << '\n';
  *trace_ << held_.str();
  held_.str({});
}

void Session::repaintPending() {
  if (model_.repaintPending()) model_.repaint();
  model_.takeChangedArea();  // what a host would flush to the screen
}

}  // namespace tarvosh::replay
