// The scenario parser: what a good scenario becomes, and the line and message of every kind of bad one.
#include <gtest/gtest.h>

#include <string>

#include "tools/replay/scenario.h"

namespace tarvosh::replay {
namespace {

// Feeds scenario texts to parseScenario and checks the result, which holds either a scenario or an
// error with a line and a message. Accepted texts go through this helper: a refused one fails the
// test with the parser's own line and message, and a default Scenario comes back so that the
// caller can go on. Refused texts call parseScenario directly, because there the error is what is
// checked.
Scenario parsed(std::string_view text) {
  auto result = parseScenario(text);
  EXPECT_TRUE(result.scenario) << "line " << result.error.line << ": " << result.error.message;
  return result.scenario.value_or(Scenario{});
}

TEST(ScenarioParser, DefaultsWhenOnlyEventsAreGiven) {
  const auto s = parsed("tick 3\n");
  EXPECT_EQ(s.screenWidth, 1920);
  EXPECT_EQ(s.screenHeight, 1080);
  EXPECT_EQ(s.count, 20);
  // An absent seed stays an empty optional instead of becoming 0, since 0 is itself a seed that
  // can be given.
  EXPECT_FALSE(s.seed);
  EXPECT_EQ(s.files, "");
  // ASSERT, not EXPECT: the next line indexes the commands, which would read past the end of an
  // empty list.
  ASSERT_EQ(s.commands.size(), 1u);
  EXPECT_EQ(std::get<TickCommand>(s.commands[0]).rounds, 3);
}

TEST(ScenarioParser, EveryCommandWithCommentsBlanksAndCarriageReturns) {
  // Of these fifteen lines only the eight events become commands; settings land in their own
  // fields, while comments and blank lines leave nothing. The text also mixes line endings, a
  // leading tab, repeated spaces and a comment after a value.
  const auto s = parsed(
      "# a swat on the first mosquito\r\n"
      "screen 800 600\r\n"
      "\tcount   3   # three of them\n"
      "seed 18446744073709551615\n"
      "files ../pictures folder/\n"
      "\n"
      "   \n"
      "tick 0\n"
      "move 799 599\n"
      "press left\n"
      "release middle\n"
      "press right\n"
      "button1\n"
      "snapshot out/wall one.png\n"
      "tick 5");  // no final line break
  EXPECT_EQ(s.screenWidth, 800);
  EXPECT_EQ(s.screenHeight, 600);
  EXPECT_EQ(s.count, 3);
  // The largest unsigned 64-bit value, 2^64 - 1; one more is refused in the table of malformed
  // lines.
  EXPECT_EQ(s.seed, 18446744073709551615ull);
  // The rest of the line is one path, so its inner space and its final slash are kept.
  EXPECT_EQ(s.files, "../pictures folder/");
  ASSERT_EQ(s.commands.size(), 8u);
  EXPECT_EQ(std::get<TickCommand>(s.commands[0]).rounds, 0);
  // On the 800 x 600 screen set above, (799, 599) is the last pixel, because coordinates count
  // from 0.
  EXPECT_EQ(std::get<MoveCommand>(s.commands[1]).x, 799);
  EXPECT_EQ(std::get<MoveCommand>(s.commands[1]).y, 599);
  EXPECT_EQ(std::get<PressCommand>(s.commands[2]).button, MouseButton::left);
  EXPECT_EQ(std::get<ReleaseCommand>(s.commands[3]).button, MouseButton::middle);
  EXPECT_EQ(std::get<PressCommand>(s.commands[4]).button, MouseButton::right);
  EXPECT_TRUE(std::holds_alternative<Button1Command>(s.commands[5]));
  EXPECT_EQ(std::get<SnapshotCommand>(s.commands[6]).file, "out/wall one.png");
  EXPECT_EQ(std::get<TickCommand>(s.commands[7]).rounds, 5);
}

TEST(ScenarioParser, BoundsAreInclusive) {
  EXPECT_EQ(parsed("count 0").count, 0);
  EXPECT_EQ(parsed("count 100").count, 100);
  // A single plus sign is accepted here, though seed refuses one and tick refuses two.
  EXPECT_EQ(parsed("count +7").count, 7);
  EXPECT_EQ(parsed("screen 1 8192").screenHeight, 8192);
  EXPECT_EQ(parsed("seed 0").seed, 0u);
  // The most rounds one tick may ask for; 100000001 is refused below.
  EXPECT_EQ(std::get<TickCommand>(parsed("tick 100000000").commands[0]).rounds, 100'000'000);
  EXPECT_EQ(std::get<MoveCommand>(parsed("move 0 0").commands[0]).x, 0);
}

TEST(ScenarioParser, MalformedLinesNameTheirLine) {
  // The fragment needs to appear only somewhere in the message, so the wording around it can
  // change without touching the table.
  struct Case {
    const char* text;
    int line;
    const char* fragment;
  };
  const Case cases[] = {
      {"frobnicate 3", 1, "unknown command 'frobnicate'"},
      {"Tick 3", 1, "unknown command 'Tick'"},
      {"tick", 1, "tick takes a number of rounds"},
      {"tick 3 4", 1, "tick takes a number of rounds"},
      {"tick -1", 1, "tick takes a number of rounds"},
      {"tick 100000001", 1, "tick takes a number of rounds"},
      {"tick 99999999999999999999999", 1, "tick takes a number of rounds"},
      {"tick 3x", 1, "tick takes a number of rounds"},
      {"tick 0x10", 1, "tick takes a number of rounds"},
      {"tick ++3", 1, "tick takes a number of rounds"},
      {"\n\n# fine\ncount 101", 4, "from 0 to 100"},
      {"count -1", 1, "from 0 to 100"},
      {"count", 1, "from 0 to 100"},
      {"count 2.5", 1, "from 0 to 100"},
      {"screen 0 600", 1, "screen takes a width and a height"},
      {"screen 8193 600", 1, "screen takes a width and a height"},
      {"screen 800", 1, "screen takes a width and a height"},
      {"screen 800 600 1", 1, "screen takes a width and a height"},
      {"seed -5", 1, "seed takes an unsigned 64-bit number"},
      {"seed +5", 1, "seed takes an unsigned 64-bit number"},
      {"seed 18446744073709551616", 1, "seed takes an unsigned 64-bit number"},
      {"seed", 1, "seed takes an unsigned 64-bit number"},
      {"files", 1, "files needs a folder"},
      {"files   # only a comment", 1, "files needs a folder"},
      {"snapshot", 1, "snapshot needs a file name"},
      {"move 5", 1, "move takes two whole numbers"},
      {"move a b", 1, "move takes two whole numbers"},
      {"move 1920 5", 1, "outside the 1920 x 1080 screen"},
      {"move -1 5", 1, "outside the 1920 x 1080 screen"},
      {"screen 640 480\nmove 100 480", 2, "outside the 640 x 480 screen"},
      {"press", 1, "press takes one button"},
      {"press Left", 1, "press takes one button"},
      {"release both", 1, "release takes one button"},
      {"button1 now", 1, "button1 takes nothing after it"},
      {"count 3\ncount 4", 2, "count is already given on line 1"},
      {"tick 1\ncount 4", 2, "count must come before the first event command (line 1)"},
      {"seed 1\nmove 3 3\nscreen 800 600", 3, "screen must come before the first event command (line 2)"},
      {"snapshot a.png\nfiles pics", 2, "files must come before the first event command (line 1)"},
      {"tick 1\nseed 9", 2, "seed must come before"},
      {"tick 1\ntick x\ntick 2", 2, "tick takes"},  // the first bad line is the one reported
  };
  for (const auto& c : cases) {
    const auto result = parseScenario(c.text);
    // A text wrongly accepted ends the test here, as it has no error to compare; a wrong line or
    // message lets the remaining cases run.
    ASSERT_FALSE(result.scenario) << c.text;
    EXPECT_EQ(result.error.line, c.line) << c.text;
    EXPECT_NE(result.error.message.find(c.fragment), std::string::npos)
        << c.text << " gave: " << result.error.message;
  }
}

TEST(ScenarioParser, BytesThatAreNotTextGiveAnErrorNotACrash) {
  // The length is given because the zero byte would otherwise end the string after "tick 1",
  // leaving a valid scenario. The 16 bytes are 7 for the first line, 3 that are not text, and 6
  // for " move" with its line break.
  const std::string text("tick 1\n\0\xff\xfe move\n", 16);
  const auto result = parseScenario(text);
  ASSERT_FALSE(result.scenario);
  EXPECT_EQ(result.error.line, 2);
}

}  // namespace
}  // namespace tarvosh::replay
