// Reading the scenario line by line, playing each command as it comes, and saying what went wrong and where.
#include "tools/replay/run.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <string_view>

#include "tools/replay/session.h"

namespace tarvosh::replay {

namespace {

// Longest file name a message shows before cutting it.
constexpr std::size_t shownPath = 200;

// The next line without its break, or nothing at the end. A line is read no further than one
// byte past the longest allowed, which the parser then refuses.
std::optional<std::string> nextLine(std::streambuf& in) {
  std::string line;
  for (int c = in.sbumpc(); c != std::char_traits<char>::eof(); c = in.sbumpc()) {
    if (c == '\n') return line;
    line.push_back(static_cast<char>(c));
    if (line.size() > longestLine) return line;
  }
  if (line.empty()) return std::nullopt;
  return line;
}

// Told as the window tells them, once the handler that met them has ended.
void reportFailures(Session& session, std::ostream& err) {
  for (const auto& line : session.takeFailures()) err << "tarvosh-replay: " << line << "\n";
}

// One run: the session starts at the first event (or at the end), once the set-up is complete.
class Run {
 public:
  Run(const std::string& tracePath, std::ostream& out, std::ostream& err) : tracePath_(tracePath), out_(out), err_(err) {}

  // False when the run must stop: a file could not be written.
  bool start(const Scenario& setUp);
  bool started() const { return session_ != nullptr; }
  bool perform(const Command& command);
  bool traceWritten();
  // The trace flushed and checked once more at the end of the scenario.
  bool finish();

 private:
  std::string tracePath_;
  std::ostream& out_;
  std::ostream& err_;
  std::unique_ptr<std::ofstream> trace_;
  std::unique_ptr<Session> session_;
};

bool Run::start(const Scenario& setUp) {
  if (!tracePath_.empty()) {
    // A pipe or a device would block the open or take the trace nowhere: only a file will do.
    std::error_code error;
    const auto status = std::filesystem::status(tracePath_, error);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
      err_ << "tarvosh-replay: cannot write the trace " << shownWord(tracePath_, shownPath) << ": not a plain file\n";
      return false;
    }
    trace_ = std::make_unique<std::ofstream>(tracePath_, std::ios::binary);
    if (!*trace_) {
      err_ << "tarvosh-replay: cannot write the trace " << shownWord(tracePath_, shownPath) << "\n";
      return false;
    }
  }
  session_ = std::make_unique<Session>(setUp, trace_.get());
  session_->start();
  if (!setUp.seed && !(out_ << "seed " << session_->seed() << " (from the time of day)\n" << std::flush)) {
    err_ << "tarvosh-replay: cannot write the seed to the standard output\n";
    return false;
  }
  reportFailures(*session_, err_);
  return traceWritten();
}

bool Run::perform(const Command& command) {
  Session& session = *session_;
  if (const auto* t = std::get_if<TickCommand>(&command)) {
    for (std::int64_t i = 0; i < t->rounds; ++i) {
      session.round();
      reportFailures(session, err_);
      if (!traceWritten()) return false;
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
      reportFailures(session, err_);
      err_ << "tarvosh-replay: cannot write the snapshot " << shownWord(s->file, shownPath) << "\n";
      return false;
    }
  }
  reportFailures(session, err_);
  return traceWritten();
}

// Checked after every command, so a full disk stops the run where it happened.
bool Run::traceWritten() {
  if (!trace_ || *trace_) return true;
  err_ << "tarvosh-replay: the trace " << shownWord(tracePath_, shownPath) << " could not be written\n";
  return false;
}

bool Run::finish() {
  if (trace_) trace_->flush();
  return traceWritten();
}

}  // namespace

std::optional<Arguments> argumentsOf(int argc, const char* const* argv) {
  Arguments arguments;
  bool traced = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view word = argv[i];
    if (word == "--trace" && i + 1 < argc && !traced && *argv[i + 1] != '\0') {
      arguments.trace = argv[++i];
      traced = true;
    } else if (!word.starts_with("--") && arguments.scenario.empty() && !word.empty()) {
      arguments.scenario = std::string(word);
    } else {
      return std::nullopt;
    }
  }
  if (arguments.scenario.empty()) return std::nullopt;
  return arguments;
}

int playScenarioStream(std::istream& in, const std::string& name, const std::string& trace, std::ostream& out,
                       std::ostream& err) {
  ScenarioParser parser;
  Run run(trace, out, err);
  while (const auto line = nextLine(*in.rdbuf())) {
    auto taken = parser.take(*line);
    if (taken.error) {
      err << shownWord(name, shownPath) << ":" << taken.error->line << ": " << taken.error->message << "\n";
      return exitBadScenario;
    }
    if (!taken.event) continue;
    if (!run.started() && !run.start(parser.setUp())) return exitFileFailed;
    if (!run.perform(*taken.event)) return exitFileFailed;
  }
  if (!run.started() && !run.start(parser.setUp())) return exitFileFailed;
  return run.finish() ? exitPlayed : exitFileFailed;
}

// A message or the seed that could not be written fails the run, as the trace does.
int outputsWritten(int code, std::ostream& out, std::ostream& err) {
  out.flush();
  err.flush();
  return out && err ? code : exitFileFailed;
}

int runScenarioFile(const Arguments& arguments, std::ostream& out, std::ostream& err) {
  std::error_code error;
  if (std::filesystem::is_directory(arguments.scenario, error)) {
    err << "tarvosh-replay: cannot read the scenario " << shownWord(arguments.scenario, shownPath)
        << ": it is a folder\n";
    return outputsWritten(exitBadScenario, out, err);
  }
  std::ifstream in(arguments.scenario, std::ios::binary);
  if (!in) {
    err << "tarvosh-replay: cannot read the scenario " << shownWord(arguments.scenario, shownPath) << "\n";
    return exitFileFailed;
  }
  return outputsWritten(playScenarioStream(in, arguments.scenario, arguments.trace, out, err), out, err);
}

}  // namespace tarvosh::replay
