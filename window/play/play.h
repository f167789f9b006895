// Play: one game on the play window, which every host drives with plain events and only translates and draws.
#pragma once

#include <QImage>
#include <QRect>
#include <QRegion>
#include <QSize>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>

#include "swarm/random.h"
#include "swarm/swarm.h"
#include "swarm/tracing_port.h"
#include "swarm/tracing_random.h"
#include "window/model/play_model.h"
#include "window/model/route_target.h"
#include "window/model/wall_memory.h"
#include "window/play/failure_reports.h"
#include "window/play/frame.h"

namespace tarvosh::window {

struct PlaySetUp {
  int screenWidth = 0;
  int screenHeight = 0;
  // Without a seed the generator takes the time of day.
  std::optional<std::uint64_t> seed;
  // With a trace, every port write and every draw is written to it as a JSON line, in the order
  // the handlers make them.
  std::ostream* trace = nullptr;
  std::filesystem::path pictureFolder = ".";
  // Where the wall lives, for a display to read it in place; nullptr: the game's own memory.
  WallMemory* wallMemory = nullptr;
};

class Play;
struct PlayInsight;
struct ConstPlayInsight;
PlayInsight insightInto(Play& play);
ConstPlayInsight insightInto(const Play& play);

// Owns the model, the generator, the swarm and the failure reports, and keeps the order of
// handling in one place: a pending repaint before every tick and once no input waits, routing
// before the swat, each failed load told once. Every call returns the Frame the host acts on.
class Play {
 public:
  explicit Play(const PlaySetUp& setUp);
  Play(const Play&) = delete;
  Play& operator=(const Play&) = delete;

  // FormCreate with count mosquitoes; once, before any other event.
  Frame create(std::uint8_t count);
  // Timer1 and Timer2 fired: each repaints before and after its handler, so its frame is whole.
  Frame tick();
  Frame timer2();
  // Pointer events in window coordinates; the frame says where routing sent them.
  Frame move(int x, int y);
  Frame press(MouseButton b, int x, int y);
  Frame release(MouseButton b, int x, int y);
  Frame button1();
  // The system asks for this area to be painted afresh.
  Frame expose(const QRegion& area);
  // No input waits: what the handlers marked is repainted.
  Frame idle();
  // The screen changed size: a new white wall.
  Frame resize(int width, int height);

  // The oldest failure still to be told. Telling it takes the pointer, as a box does, so any capture ends.
  std::optional<LoadOutcome> nextFailure();

  const QImage& wall() const { return model_.wall(); }
  QSize screenSize() const { return {model_.screenWidth(), model_.screenHeight()}; }
  std::uint64_t seed() const { return generator_.usedSeed(); }

 private:
  friend PlayInsight insightInto(Play& play);
  friend ConstPlayInsight insightInto(const Play& play);

  void repaint();
  // What every call ends with: its loads go to the failure reports, and the host is told the rest.
  Frame handled(bool endsTick = false, RouteTarget routed = {});

  PlayModel model_;
  Generator generator_;
  Swarm swarm_;
  FailureReports reports_;
  std::unique_ptr<TracingPort> tracingPort_;
  std::unique_ptr<TracingRandom> tracingRandom_;
  Field field_;
};

}  // namespace tarvosh::window
