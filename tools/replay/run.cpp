// Reading the scenario, playing its commands in order, and saying what went wrong and where.
#include "tools/replay/run.h"

#include <fstream>
#include <sstream>
#include <string_view>

#include "tools/replay/session.h"

namespace tarvosh::replay {

namespace {
std::optional<std::string> contentsOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return text.str();
}

// Told as the window tells them, once the handler that met them has ended.
void reportFailures(Session& session, std::ostream& err) {
  for (const auto& line : session.takeFailures()) err << "tarvosh-replay: " << line << "\n";
}

// Runs one command; false when a snapshot could not be written.
bool perform(Session& session, const Command& command, std::ostream& err) {
  if (const auto* t = std::get_if<TickCommand>(&command)) {
    for (std::int64_t i = 0; i < t->rounds; ++i) {
      session.round();
      reportFailures(session, err);
    }
  } else if (const auto* m = std::get_if<MoveCommand>(&command)) {
    session.move(m->x, m->y);
  } else if (const auto* p = std::get_if<PressCommand>(&command)) {
    session.press(p->button);
  } else if (const auto* r = std::get_if<ReleaseCommand>(&command)) {
    session.release(r->button);
  } else if (std::holds_alternative<Button1Command>(command)) {
    session.button1();
  } else if (const auto* s = std::get_if<SnapshotCommand>(&command)) {
    if (!session.snapshot(s->file)) {
      err << "tarvosh-replay: cannot write the snapshot " << s->file << "\n";
      return false;
    }
  }
  return true;
}
}  // namespace

std::optional<Arguments> argumentsOf(int argc, const char* const* argv) {
  Arguments arguments;
  for (int i = 1; i < argc; ++i) {
    const std::string_view word = argv[i];
    if (word == "--trace" && i + 1 < argc && arguments.trace.empty()) {
      arguments.trace = argv[++i];
    } else if (!word.starts_with("--") && arguments.scenario.empty() && !word.empty()) {
      arguments.scenario = std::string(word);
    } else {
      return std::nullopt;
    }
  }
  if (arguments.scenario.empty()) return std::nullopt;
  return arguments;
}

int playScenario(const Scenario& scenario, std::ostream* trace, std::ostream& out, std::ostream& err) {
  Session session(scenario, trace);
  session.start();
  if (!scenario.seed) out << "seed " << session.seed() << " (from the time of day)\n";
  reportFailures(session, err);
  for (const auto& command : scenario.commands) {
    const bool done = perform(session, command, err);
    reportFailures(session, err);
    if (!done) return exitFileFailed;
  }
  if (trace && !trace->flush()) {
    err << "tarvosh-replay: the trace could not be written\n";
    return exitFileFailed;
  }
  return exitPlayed;
}

int runScenarioFile(const Arguments& arguments, std::ostream& out, std::ostream& err) {
  const auto text = contentsOf(arguments.scenario);
  if (!text) {
    err << "tarvosh-replay: cannot read the scenario " << arguments.scenario << "\n";
    return exitFileFailed;
  }
  const auto parsed = parseScenario(*text);
  if (!parsed.scenario) {
    err << arguments.scenario << ":" << parsed.error.line << ": " << parsed.error.message << "\n";
    return exitBadScenario;
  }
  if (arguments.trace.empty()) return playScenario(*parsed.scenario, nullptr, out, err);
  std::ofstream trace(arguments.trace, std::ios::binary);
  if (!trace) {
    err << "tarvosh-replay: cannot write the trace " << arguments.trace << "\n";
    return exitFileFailed;
  }
  return playScenario(*parsed.scenario, &trace, out, err);
}

}  // namespace tarvosh::replay
