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

Play::Play(int screenWidth, int screenHeight, std::optional<std::uint64_t> seed, std::ostream* trace)
    : model_(screenWidth, screenHeight),
      generator_(seed),
      tracingPort_(tracerOf<TracingPort>(model_, trace)),
      tracingRandom_(tracerOf<TracingRandom>(generator_, trace)),
      field_{traced<Port>(tracingPort_, model_), traced<Random>(tracingRandom_, generator_)} {}

void Play::create(std::uint8_t count) {
  swarm_.mosquitoCount = count;
  FormCreate(swarm_, field_);
  handled();
}

// The wall is always repainted before the next tick, whether or not the host found time for it.
void Play::tick() {
  repaint();
  Timer1Timer(swarm_, field_);
  handled();
}

void Play::timer2() {
  repaint();
  Timer2Timer(swarm_, field_);
  handled();
}

RouteTarget Play::move(int x, int y) {
  const RouteTarget to = model_.pointerMove(x, y);
  if (to.isSwatter()) hlopMouseMove(field_, x - model_.left(named::hlop), y - model_.top(named::hlop));
  if (to.toWindow) FormMouseMove(field_, x, y);
  handled();
  return to;
}

// Only a press that routing gives to the swatter swats.
RouteTarget Play::press(MouseButton b, int x, int y) {
  const RouteTarget to = model_.pointerPress(b, x, y);
  if (to.isSwatter()) hlopMouseDown(swarm_, field_);
  handled();
  return to;
}

void Play::release(MouseButton b, int x, int y) {
  model_.pointerRelease(b, x, y);
  handled();
}

void Play::button1() {
  Button1Click(swarm_, field_);
  handled();
}

void Play::repaint() {
  if (model_.repaintPending()) model_.repaint();
}

std::optional<LoadError> Play::nextFailure() {
  auto failure = reports_.next();
  if (failure) model_.cancelCapture();
  return failure;
}

void Play::handled() {
  for (auto& load : model_.takeLoads()) {
    if (load.failure) reports_.loadFailed({std::move(load.file), std::move(*load.failure)});
    else reports_.loadWorked(load.file);
  }
  model_.handlerEnded();
}

}  // namespace tarvosh::window
