// Scenario parsing: one command a line, '#' to the end of a line is a comment.
#include "tools/replay/scenario.h"

#include "swarm/swarm.h"

#include <algorithm>
#include <charconv>
#include <map>

namespace tarvosh::replay {

namespace {

// Turns scenario text into set-up values and event commands, one line at a time. ScenarioParser
// numbers each line and passes it to Lines, which drops the comment, splits the words and
// dispatches on the first. Set-up words fill the Scenario that Lines holds, once each and only
// before the first event. An event word appends one command to that same Scenario, and the parser
// moves it straight out again. Failures travel back as a message and success as an empty string,
// until the parser adds the line number. parseScenario drives the same path over a whole text and
// stops at the first error.
constexpr std::string_view blanks = " \t\r\f\v";

std::string_view trimmed(std::string_view s) {
  const auto first = s.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  const auto last = s.find_last_not_of(blanks);
  return s.substr(first, last - first + 1);
}

// The words are views into `s`, so the text must outlive them. Trimming before each search means a
// run of blanks never yields an empty word, which lets callers read front() of a word unchecked.
std::vector<std::string_view> wordsOf(std::string_view s) {
  std::vector<std::string_view> words;
  while (!(s = trimmed(s)).empty()) {
    const auto end = s.find_first_of(blanks);
    words.push_back(s.substr(0, end));
    s = end == std::string_view::npos ? std::string_view{} : s.substr(end);
  }
  return words;
}

// A decimal integer, optionally signed, that fills the whole word.
template <typename Int>
std::optional<Int> integerOf(std::string_view word) {
  Int value{};
  // std::from_chars takes a minus sign but no plus, so a leading plus is dropped first.
  if (!word.empty() && word.front() == '+') word.remove_prefix(1);
  const auto [end, status] = std::from_chars(word.data(), word.data() + word.size(), value);
  // The end check refuses "12x", where from_chars stops at the x and still reports success with
  // 12. A number too large for Int fails by its status.
  if (word.empty() || status != std::errc{} || end != word.data() + word.size()) return std::nullopt;
  return value;
}

// Compares with buttonName, so the scenario and the trace share one spelling; case matters.
std::optional<MouseButton> buttonOf(std::string_view word) {
  for (auto b : {MouseButton::left, MouseButton::right, MouseButton::middle}) {
    if (word == buttonName(b)) return b;
  }
  return std::nullopt;
}

// Two hex digits, high half first: 0x1b gives 1 and 11, shown as \x1b.
std::string escapedByte(unsigned char b) {
  constexpr char digits[] = "0123456789abcdef";
  return {'\\', 'x', digits[b >> 4], digits[b & 15]};
}

// The length of the well-formed UTF-8 sequence at s[i], or 0 when the bytes there are not one.
std::size_t sequenceAt(std::string_view s, std::size_t i) {
  // The first byte decides the length. ASCII and continuation bytes give 0 here, so the caller
  // must deal with ASCII before asking.
  const auto lead = static_cast<unsigned char>(s[i]);
  const std::size_t length = lead >= 0xc2 && lead <= 0xdf ? 2 : lead >= 0xe0 && lead <= 0xef ? 3
                             : lead >= 0xf0 && lead <= 0xf4 ? 4 : 0;
  // A sequence cut off by the end of the text counts as none, which also keeps the loop below
  // inside `s`.
  if (length == 0 || i + length > s.size()) return 0;
  for (std::size_t k = 1; k < length; ++k)
    if ((static_cast<unsigned char>(s[i + k]) & 0xc0) != 0x80) return 0;
  return length;
}

// At most `limit` bytes, never inside a UTF-8 sequence (whose continuation bytes are 10xxxxxx).
std::size_t cutAt(std::string_view word, std::size_t limit) {
  // Steps back while the first byte left out is a continuation byte. With limit 40 and a two-byte
  // letter at bytes 39 and 40, the cut moves from 40 to 39 and the letter goes whole. A word that
  // fits is not touched.
  std::size_t cut = std::min(word.size(), limit);
  while (cut > 0 && cut < word.size() && (static_cast<unsigned char>(word[cut]) & 0xc0) == 0x80) --cut;
  return cut;
}

// Keep this list in step with Lines::setUp, which treats a name it does not test for as "files".
bool isSetUp(std::string_view name) {
  return name == "screen" || name == "count" || name == "seed" || name == "files";
}

}  // namespace

// The state that must last from line to line: the values so far, where each set-up word stood, and
// where the events began. Between lines the parser leaves scenario.commands empty.
class ScenarioParser::Lines {
 public:
  // Returns an empty message when the line was fine.
  std::string take(std::int64_t line, std::string_view text);
  Scenario scenario;

 private:
  std::string setUp(std::int64_t line, std::string_view name, const std::vector<std::string_view>& args,
                    std::string_view rest);
  std::string event(std::string_view name, const std::vector<std::string_view>& args, std::string_view rest);
  std::string screen(const std::vector<std::string_view>& args);
  std::string count(const std::vector<std::string_view>& args);
  std::string seed(const std::vector<std::string_view>& args);
  std::string tick(const std::vector<std::string_view>& args);
  std::string move(const std::vector<std::string_view>& args);
  std::string pointerButton(std::string_view name, const std::vector<std::string_view>& args);

  // std::less<> lets find() take a string_view without building a string.
  std::map<std::string, std::int64_t, std::less<>> setUpLine_;
  // 0 means no event yet, as line numbers start at 1.
  std::int64_t firstEventLine_ = 0;
};

std::string ScenarioParser::Lines::take(std::int64_t line, std::string_view text) {
  // The comment goes before the words are split, so a '#' ends a file name too. Without one, find
  // gives npos and substr keeps the whole line.
  const auto comment = text.find('#');
  const auto content = trimmed(text.substr(0, comment));
  if (content.empty()) return {};
  const auto words = wordsOf(content);
  const auto name = words.front();
  const std::vector<std::string_view> args(words.begin() + 1, words.end());
  // The text after the name with its inner blanks kept, so "snapshot my wall.png" names one file
  // although `args` has two words.
  const auto rest = trimmed(content.substr(name.size()));
  if (isSetUp(name)) return setUp(line, name, args, rest);
  auto message = event(name, args, rest);
  // Only an accepted event closes the set-up part; a refused one leaves it open.
  if (message.empty() && firstEventLine_ == 0) firstEventLine_ = line;
  return message;
}

std::string ScenarioParser::Lines::setUp(std::int64_t line, std::string_view name, const std::vector<std::string_view>& args,
                          std::string_view rest) {
  const std::string word(name);
  // Events are checked and played against the set-up values, move against the screen size for one,
  // so these may not change once an event was taken.
  if (firstEventLine_ != 0) {
    return word + " must come before the first event command (line " + std::to_string(firstEventLine_) + ")";
  }
  if (const auto seen = setUpLine_.find(name); seen != setUpLine_.end()) {
    return word + " is already given on line " + std::to_string(seen->second);
  }
  // The key is a copy, since `name` only views the caller's line. It is recorded before the
  // arguments are checked, so a line refused for its values still counts as given.
  setUpLine_.emplace(word, line);
  if (name == "screen") return screen(args);
  if (name == "count") return count(args);
  if (name == "seed") return seed(args);
  if (rest.empty()) return "files needs a folder: files DIR";
  scenario.files = std::string(rest);
  return {};
}

std::string ScenarioParser::Lines::event(std::string_view name, const std::vector<std::string_view>& args,
                          std::string_view rest) {
  if (name == "tick") return tick(args);
  if (name == "move") return move(args);
  if (name == "press" || name == "release") return pointerButton(name, args);
  if (name == "button1") {
    if (!args.empty()) return "button1 takes nothing after it";
    scenario.commands.emplace_back(Button1Command{});
    return {};
  }
  if (name == "snapshot") {
    if (rest.empty()) return "snapshot needs a file name: snapshot FILE";
    scenario.commands.emplace_back(SnapshotCommand{std::string(rest)});
    return {};
  }
  // The user's own bytes are echoed here, hence shownWord.
  return "unknown command '" + shownWord(name) +
         "' (known: screen, count, seed, files, tick, move, press, release, button1, snapshot)";
}

std::string ScenarioParser::Lines::screen(const std::vector<std::string_view>& args) {
  const auto usage = "screen takes a width and a height from 1 to " + std::to_string(largestScreenSide) +
                     ": screen W H";
  if (args.size() != 2) return usage;
  const auto w = integerOf<int>(args[0]);
  const auto h = integerOf<int>(args[1]);
  // Both sides are checked before either is stored, so a refused line changes neither.
  if (!w || !h || *w < 1 || *h < 1 || *w > largestScreenSide || *h > largestScreenSide) return usage;
  scenario.screenWidth = *w;
  scenario.screenHeight = *h;
  return {};
}

std::string ScenarioParser::Lines::count(const std::vector<std::string_view>& args) {
  const auto n = args.size() == 1 ? integerOf<int>(args[0]) : std::nullopt;
  // Session narrows the count to std::uint8_t, so swarmCapacity must stay within 255 for this
  // check to cover that cast.
  if (!n || *n < 0 || *n > swarmCapacity)
    return "count takes a number of mosquitoes from 0 to " + std::to_string(swarmCapacity) + ": count N";
  scenario.count = *n;
  return {};
}

std::string ScenarioParser::Lines::seed(const std::vector<std::string_view>& args) {
  // The signs are tested here because integerOf would drop a plus and accept "+7".
  const auto s = args.size() == 1 && args[0].front() != '-' && args[0].front() != '+'
                     ? integerOf<std::uint64_t>(args[0])
                     : std::nullopt;
  if (!s) return "seed takes an unsigned 64-bit number: seed S";
  scenario.seed = *s;
  return {};
}

std::string ScenarioParser::Lines::tick(const std::vector<std::string_view>& args) {
  // Zero rounds is valid: "tick 0" still yields a command and closes the set-up part.
  const auto k = args.size() == 1 ? integerOf<std::int64_t>(args[0]) : std::nullopt;
  if (!k || *k < 0 || *k > mostRoundsPerTick) {
    return "tick takes a number of rounds from 0 to " + std::to_string(mostRoundsPerTick) + ": tick K";
  }
  scenario.commands.emplace_back(TickCommand{*k});
  return {};
}

std::string ScenarioParser::Lines::move(const std::vector<std::string_view>& args) {
  const auto x = args.size() == 2 ? integerOf<int>(args[0]) : std::nullopt;
  const auto y = args.size() == 2 ? integerOf<int>(args[1]) : std::nullopt;
  if (!x || !y) return "move takes two whole numbers: move X Y";
  // The window covers the screen, so the pointer never leaves it.
  if (*x < 0 || *y < 0 || *x >= scenario.screenWidth || *y >= scenario.screenHeight) {
    return "move " + std::to_string(*x) + " " + std::to_string(*y) + ": the point lies outside the " +
           std::to_string(scenario.screenWidth) + " x " + std::to_string(scenario.screenHeight) + " screen";
  }
  scenario.commands.emplace_back(MoveCommand{*x, *y});
  return {};
}

std::string ScenarioParser::Lines::pointerButton(std::string_view name, const std::vector<std::string_view>& args) {
  const auto b = args.size() == 1 ? buttonOf(args[0]) : std::nullopt;
  if (!b) return std::string(name) + " takes one button, left, right or middle: " + std::string(name) + " B";
  // event() passes only "press" or "release", so the else branch means release.
  if (name == "press") {
    scenario.commands.emplace_back(PressCommand{*b});
  } else {
    scenario.commands.emplace_back(ReleaseCommand{*b});
  }
  return {};
}

std::string_view buttonName(MouseButton b) {
  switch (b) {
    case MouseButton::left: return "left";
    case MouseButton::right: return "right";
    case MouseButton::middle: return "middle";
  }
  // Reached only by a value that no case names.
  return "left";
}

ScenarioParser::ScenarioParser() : lines_(std::make_unique<Lines>()) {}
// Defined here because unique_ptr needs the complete Lines to delete it, and the header only
// declares that class.
ScenarioParser::~ScenarioParser() = default;

ScenarioParser::Taken ScenarioParser::take(std::string_view line) {
  // Counted before any check, so blank, comment and refused lines use up a number too and messages
  // match the file's lines.
  const std::int64_t number = ++count_;
  if (line.size() > longestLine) {
    return {std::nullopt, ParseError{number, "the line is longer than " + std::to_string(longestLine) + " bytes"}};
  }
  auto message = lines_->take(number, line);
  if (!message.empty()) return {std::nullopt, ParseError{number, std::move(message)}};
  auto& commands = lines_->scenario.commands;
  // Blank, comment and set-up lines end here, with neither event nor error.
  if (commands.empty()) return {};
  Taken taken{std::move(commands.back()), std::nullopt};
  // Moving out leaves an emptied command in the list; clearing it keeps setUp() free of commands
  // and the test above true for the next line.
  commands.clear();
  return taken;
}

const Scenario& ScenarioParser::setUp() const { return lines_->scenario; }

ParseResult parseScenario(std::string_view text) {
  ScenarioParser parser;
  std::vector<Command> commands;
  while (!text.empty()) {
    // A final line break adds no extra line, and the '\r' of a "\r\n" ending is trimmed as a
    // blank.
    const auto end = text.find('\n');
    auto taken = parser.take(text.substr(0, end));
    if (taken.error) return {std::nullopt, std::move(*taken.error)};
    if (taken.event) commands.push_back(std::move(*taken.event));
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
  }
  Scenario scenario = parser.setUp();
  scenario.commands = std::move(commands);
  return {std::move(scenario), {}};
}

// Control characters, C1 ones (U+0080 to U+009F) included, and bytes that are not UTF-8 are
// shown as \xNN: a terminal would take them as commands.
std::string shownWord(std::string_view word, std::size_t limit) {
  // The limit counts bytes before escaping, so the shown text can be longer: 40 control bytes
  // become 160 characters.
  const std::string_view kept = word.substr(0, cutAt(word, limit));
  std::string shown;
  for (std::size_t i = 0; i < kept.size();) {
    const auto c = static_cast<unsigned char>(kept[i]);
    const std::size_t length = c < 0x80 ? 1 : sequenceAt(kept, i);
    // U+0080 to U+009F are encoded as 0xc2 followed by 0x80 to 0x9f.
    const bool c1 = length == 2 && c == 0xc2 && static_cast<unsigned char>(kept[i + 1]) < 0xa0;
    // Doubled, so that a typed \x1b differs from an escaped byte.
    if (c == '\\') {
      shown += "\\\\";
    } else if (length == 0 || c < 0x20 || c == 0x7f || c1) {
      for (std::size_t k = 0; k < std::max<std::size_t>(length, 1); ++k)
        shown += escapedByte(static_cast<unsigned char>(kept[i + k]));
    } else {
      shown.append(kept.substr(i, length));
    }
    // A stray byte has length 0 but must still advance by one, or the loop would never end.
    i += std::max<std::size_t>(length, 1);
  }
  if (kept.size() < word.size()) shown += "...";
  return shown;
}

}  // namespace tarvosh::replay
