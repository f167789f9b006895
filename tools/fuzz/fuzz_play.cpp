// Fuzzes whole games: any scenario text, played headless on a small screen with the real swarm, every rule checked after every event.
#include <QGuiApplication>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "tools/replay/game_rules.h"
#include "tools/replay/scenario.h"
#include "tools/replay/session.h"

namespace {

using namespace tarvosh::replay;

// Small enough that an input plays in milliseconds, large enough for every state and the banner.
constexpr int widest = 640;
constexpr int tallest = 480;
constexpr std::int64_t roundsPerInput = 400;

QGuiApplication* app = nullptr;  // made once by LLVMFuzzerInitialize; the fuzzer runs on one thread

void require(const std::string& broken, std::string_view after) {
  if (broken.empty()) return;
  std::fprintf(stderr, "rule broken after %.*s: %s\n", static_cast<int>(after.size()), after.data(), broken.c_str());
  __builtin_trap();
}

Scenario capped(const Scenario& setUp) {
  Scenario s = setUp;
  s.screenWidth = std::min(s.screenWidth, widest);
  s.screenHeight = std::min(s.screenHeight, tallest);
  if (!s.seed) s.seed = 1;  // a failing input must replay the same way
  s.files = TARVOSH_PICTURE_DIR;
  return s;
}

class Game {
 public:
  explicit Game(const Scenario& setUp) : setUp_(capped(setUp)), session_(setUp_, nullptr) {
    session_.start();
    check(false, "start");
  }

  void play(const Command& command) {
    if (const auto* t = std::get_if<TickCommand>(&command)) {
      for (std::int64_t i = 0; i < t->rounds && rounds_ < roundsPerInput; ++i, ++rounds_) {
        session_.round();
        check(false, "tick");
      }
    } else if (const auto* m = std::get_if<MoveCommand>(&command)) {
      session_.move(m->x % setUp_.screenWidth, m->y % setUp_.screenHeight);
      check(false, "move");
    } else if (const auto* p = std::get_if<PressCommand>(&command)) {
      check(session_.press(p->button).isSwatter(), "press");
    } else if (const auto* r = std::get_if<ReleaseCommand>(&command)) {
      session_.release(r->button);
      check(pressedSwatter_, "release");
    } else if (std::holds_alternative<Button1Command>(command)) {
      session_.button1();
      check(pressedSwatter_, "button1");
    }  // snapshots write files: left out
  }

 private:
  // A press's frame 0 lasts until the next tick, whatever events come between.
  void check(bool pressedSwatter, std::string_view after) {
    pressedSwatter_ = pressedSwatter || (pressedSwatter_ && after != "tick");
    require(brokenRule(session_.game(), setUp_.count, pressedSwatter_), after);
    // The pictures are the build's own: any failed load is a fault.
    require(session_.takeFailures().empty() ? "" : "a picture failed to load", after);
  }

  Scenario setUp_;
  Session session_;
  std::int64_t rounds_ = 0;
  bool pressedSwatter_ = false;
};

}  // namespace

// Fontconfig keeps its configuration for the life of the process and frees none of it at exit.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  app = new QGuiApplication(*argc, *argv);
  // Fonts and picture plugins keep caches from their first use, which the leak check would blame
  // on whichever input came first.
  Game warmUp(Scenario{});
  for (const Command& command : {Command{Button1Command{}}, Command{TickCommand{3}}}) warmUp.play(command);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  ScenarioParser parser;
  std::unique_ptr<Game> game;
  while (!text.empty()) {
    const auto end = text.find('\n');
    auto taken = parser.take(text.substr(0, end));
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    if (taken.error) break;  // a real run stops at the first bad line too
    if (!taken.event) continue;
    if (!game) game = std::make_unique<Game>(parser.setUp());
    game->play(*taken.event);
  }
  return 0;
}
