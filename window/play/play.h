// Play: one game on the play window, which every host drives with plain events and only translates and draws.
#pragma once

#include <QImage>
#include <QRect>
#include <QRegion>
#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <vector>

#include "swarm/random.h"
#include "swarm/swarm.h"
#include "swarm/tracing_port.h"
#include "swarm/tracing_random.h"
#include "window/model/load_error.h"
#include "window/model/play_model.h"
#include "window/model/route_target.h"
#include "window/play/failure_reports.h"

namespace tarvosh::window {

// Owns the model, the generator, the swarm and the failure reports, and keeps the order of
// handling in one place: a pending repaint before every tick, routing before the swat, each
// failed load told once.
class Play {
 public:
  // Without a seed the generator takes the time of day. With a trace, every port write and every
  // draw is written to it as a JSON line, in the order the handlers make them.
  Play(int screenWidth, int screenHeight, std::optional<std::uint64_t> seed = std::nullopt,
       std::ostream* trace = nullptr);
  Play(const Play&) = delete;
  Play& operator=(const Play&) = delete;

  // FormCreate with count mosquitoes; once, before any other event.
  void create(std::uint8_t count);
  // Timer1 and Timer2 fired.
  void tick();
  void timer2();
  // Pointer events in window coordinates; each returns where routing sent it.
  RouteTarget move(int x, int y);
  RouteTarget press(MouseButton b, int x, int y);
  void release(MouseButton b, int x, int y);
  void button1();

  // Repaints what the handlers marked; the host calls it once no input waits. A tick does it itself.
  void repaint();
  bool repaintPending() const { return model_.repaintPending(); }
  // The wall areas changed since the last call, for the host to put on the screen, as a few
  // rectangles which may overlap.
  std::vector<QRect> takeChangedRects() { return model_.takeChangedRects(); }
  const QImage& wall() const { return model_.wall(); }
  // The system asks for r to be repainted.
  void invalidate(const QRect& r) { model_.invalidate(r); }
  void setScreenSize(int w, int h) { model_.setScreenSize(w, h); }

  bool timerEnabled(Timer t) const { return model_.timerEnabled(t); }
  int timerInterval(Timer t) const { return model_.timerInterval(t); }

  bool failureWaiting() const { return reports_.waiting(); }
  // The oldest failure still to be told. Telling it takes the pointer, as a box does, so any capture ends.
  std::optional<LoadError> nextFailure();

  PlayModel& model() { return model_; }
  const PlayModel& model() const { return model_; }
  const Swarm& swarm() const { return swarm_; }
  std::uint64_t seed() const { return generator_.usedSeed(); }

 private:
  // What every handler is followed by: its loads go to the failure reports, and the next handler
  // checks each picture file it reads once.
  void handled();

  PlayModel model_;
  Generator generator_;
  Swarm swarm_;
  FailureReports reports_;
  std::unique_ptr<TracingPort> tracingPort_;
  std::unique_ptr<TracingRandom> tracingRandom_;
  Field field_;
};

}  // namespace tarvosh::window
