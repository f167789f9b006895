// The game's handlers in the order the window runs them, for every host alike.
#include "window/play/play.h"

#include "swarm/banner.h"
#include "swarm/pointer_handlers.h"
#include "swarm/seeding.h"
#include "swarm/swatting.h"
#include "swarm/tick.h"

namespace tarvosh::window {

namespace {
template <typename Traced, typename Inner>
std::unique_ptr<Traced> tracerOf(Inner& inner, std::ostream* trace) {
  return trace ? std::make_unique<Traced>(inner, *trace) : nullptr;
}

template <typename Base, typename Traced, typename Inner>
Base& traced(const std::unique_ptr<Traced>& tracer, Inner& inner) {
  return tracer ? static_cast<Base&>(*tracer) : static_cast<Base&>(inner);
}
}  // namespace

Play::Play(const PlaySetUp& setUp)
    : model_(setUp.screenWidth, setUp.screenHeight, setUp.wallMemory),
      generator_(setUp.seed),
      tracingPort_(tracerOf<TracingPort>(model_, setUp.trace)),
      tracingRandom_(tracerOf<TracingRandom>(generator_, setUp.trace)),
      field_{traced<Port>(tracingPort_, model_), traced<Random>(tracingRandom_, generator_)} {
  model_.setPictureFolder(setUp.pictureFolder);
}

Frame Play::create(std::uint8_t count) {
  swarm_.mosquitoCount = count;
  FormCreate(swarm_, field_);
  return handled();
}

// The wall is always repainted before the next tick, whether or not the host found time for it,
// and after it, so that the tick's frame goes to the screen in the tick's own wakeup.
Frame Play::tick() {
  repaint();
  Timer1Timer(swarm_, field_);
  repaint();
  return handled(true);
}

Frame Play::timer2() {
  repaint();
  Timer2Timer(swarm_, field_);
  repaint();
  return handled(true);
}

Frame Play::move(int x, int y) {
  const RouteTarget to = model_.pointerMove(x, y);
  if (to.isSwatter()) hlopMouseMove(field_, x - model_.left(named::hlop), y - model_.top(named::hlop));
  if (to.toWindow) FormMouseMove(field_, x, y);
  return handled(false, to);
}

// Only a press that routing gives to the swatter swats.
Frame Play::press(MouseButton b, int x, int y) {
  const RouteTarget to = model_.pointerPress(b, x, y);
  if (to.isSwatter()) hlopMouseDown(swarm_, field_);
  return handled(false, to);
}

Frame Play::release(MouseButton b, int x, int y) {
  model_.pointerRelease(b, x, y);
  return handled();
}

Frame Play::button1() {
  Button1Click(swarm_, field_);
  return handled();
}

// What the system asks for loses its marks, as any repaint does.
Frame Play::expose(const QRegion& area) {
  for (const QRect& r : area) model_.invalidate(r);
  return handled();
}

Frame Play::idle() {
  repaint();
  return handled();
}

Frame Play::resize(int width, int height) {
  model_.setScreenSize(width, height);
  return handled();
}

void Play::repaint() {
  if (model_.repaintPending()) model_.repaint();
}

std::optional<LoadOutcome> Play::nextFailure() {
  auto failure = reports_.next();
  if (failure) model_.cancelCapture();
  return failure;
}

Frame Play::handled(bool endsTick, RouteTarget routed) {
  for (auto& load : model_.takeLoads()) {
    if (load.failed()) reports_.loadFailed(load);
    else reports_.loadWorked(load.file);
  }
  Frame frame;
  frame.changed = model_.takeChangedRects();
  frame.endsTick = endsTick;
  frame.repaintWaits = model_.repaintPending();
  frame.timer1 = {model_.timerEnabled(Timer::Timer1), model_.timerInterval(Timer::Timer1)};
  frame.timer2 = {model_.timerEnabled(Timer::Timer2), model_.timerInterval(Timer::Timer2)};
  frame.pointerHidden = model_.pointerHidden();
  frame.failureWaiting = reports_.waiting();
  frame.routed = routed;
  return frame;
}

}  // namespace tarvosh::window
