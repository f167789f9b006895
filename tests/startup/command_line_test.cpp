// The command line: each option and each bad value with its exit code, the screens on two offscreen screens.
#include <gtest/gtest.h>

#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "tarvosh/version.h"
#include "window/startup/command_line.h"
#include "window/startup/display_check.h"
#include "window/shell/form1.h"

namespace {

using tarvosh::shell::chooseScreen;
using tarvosh::shell::CommandLine;
using tarvosh::shell::endHere;
using tarvosh::shell::readCommandLine;
using Action = CommandLine::Action;

// Follows the command line from the words a player types to the exit code they lead to. Table rows
// go through readCommandLine, which yields an action, a text and launch options, and endHere then
// turns that result into an exit code or into nothing when the program goes on. The later tests
// cover what depends on screens or the environment: choosing and listing screens, finding the
// platform and display, refusing an unusable one, and opening the window on the chosen screen.
// They share the process's environment variables and the two offscreen screens, so what one test
// leaves set is seen by the next.
struct Case {
  // The program's own name is left out here; the test puts it in front, because the parser expects
  // it as the first argument.
  std::vector<const char*> arguments;
  Action action;
  // Nothing here means that no -n was given, which is distinct from a count of 0.
  std::optional<int> count;       // for play
  const char* screen;             // for play
  // An empty part is contained in any text, so a row with "" leaves the printed text unchecked.
  const char* text;               // a part of what is printed
  // Nothing here means that the program goes on to play instead of ending.
  std::optional<int> exitCode;    // once the display is open, and but for the screens' list before
  // From here on the fields have defaults, so a row may stop after its exit code.
  std::optional<std::uint64_t> seed = std::nullopt;  // for play
  const char* pictures = "";                          // for play
  bool verbose = false;                               // for play
};

// The rows fill the fields by position. Where an option is repeated the last one counts, so "-n 5
// -n 6" plays with 6, and leading zeros stay decimal, so "007" is 7. Both limits of each range are
// tried with the first value beyond: 100 and 101 for the count, 18446744073709551615 and one more
// for the seed.
const Case cases[] = {
    {{}, Action::play, std::nullopt, "", "", std::nullopt},
    {{"-n", "0"}, Action::play, 0, "", "", std::nullopt},
    {{"-n", "100"}, Action::play, 100, "", "", std::nullopt},
    {{"--count=7"}, Action::play, 7, "", "", std::nullopt},
    {{"--count", "007"}, Action::play, 7, "", "", std::nullopt},
    {{"-n", "5", "-n", "6"}, Action::play, 6, "", "", std::nullopt},
    {{"--screen", "Side", "-n", "3"}, Action::play, 3, "Side", "", std::nullopt},
    {{"--screen", "1"}, Action::play, std::nullopt, "1", "", std::nullopt},
    // Not the prompt's rules: no wrap, no clamp, no sign, no hexadecimal, no spaces.
    {{"-n", "101"}, Action::usageError, {}, "", "from 0 to 100, not '101'", 2},
    {{"-n", "256"}, Action::usageError, {}, "", "not '256'", 2},
    {{"-n", "-1"}, Action::usageError, {}, "", "not '-1'", 2},
    {{"-n", "+5"}, Action::usageError, {}, "", "not '+5'", 2},
    {{"-n", "$14"}, Action::usageError, {}, "", "not '$14'", 2},
    {{"-n", " 5"}, Action::usageError, {}, "", "not ' 5'", 2},
    {{"-n", "abc"}, Action::usageError, {}, "", "not 'abc'", 2},
    {{"-n", ""}, Action::usageError, {}, "", "not ''", 2},
    {{"-n"}, Action::usageError, {}, "", "Missing value after '-n'", 2},
    {{"--screen", ""}, Action::usageError, {}, "", "--screen needs a name", 2},
    {{"stray"}, Action::usageError, {}, "", "unexpected argument 'stray'", 2},
    {{"--bogus"}, Action::usageError, {}, "", "Unknown option 'bogus'", 2},
    {{"-bogus", "-display", ":1"}, Action::usageError, {}, "", "Unknown option 'bogus'", 2},
    // Qt's own, whether Qt has taken them out yet or not.
    {{"-display", ":1", "-n", "4"}, Action::play, 4, "", "", std::nullopt},
    {{"-style", "Fusion", "-reverse", "-qmljsdebugger=port:1", "-qwindowtitle", "x"}, Action::play, std::nullopt, "",
     "", std::nullopt},
    {{"--seed", "0"}, Action::play, std::nullopt, "", "", std::nullopt, 0},
    {{"--seed=18446744073709551615", "-n", "2"}, Action::play, 2, "", "", std::nullopt,
     std::numeric_limits<std::uint64_t>::max()},
    {{"--seed", "1", "--seed", "0042"}, Action::play, std::nullopt, "", "", std::nullopt, 42},
    {{"--seed", "18446744073709551616"}, Action::usageError, {}, "", "from 0 to 18446744073709551615, not '1844", 2},
    {{"--seed", "123456789012345678901"}, Action::usageError, {}, "", "not '123456789012345678901'", 2},
    {{"--seed", "-1"}, Action::usageError, {}, "", "the seed must be a whole number", 2},
    {{"--seed", "+1"}, Action::usageError, {}, "", "not '+1'", 2},
    {{"--seed", "0x10"}, Action::usageError, {}, "", "not '0x10'", 2},
    {{"--seed", "7 "}, Action::usageError, {}, "", "not '7 '", 2},
    {{"--seed", ""}, Action::usageError, {}, "", "not ''", 2},
    // The installed launcher names its folder first; the player's own comes after it and counts.
    {{"--pictures", "/", "--pictures", "."}, Action::play, std::nullopt, "", "", std::nullopt, {}, "."},
    {{"--pictures=/", "--verbose"}, Action::play, std::nullopt, "", "", std::nullopt, {}, "/", true},
    {{"--pictures", "/no/such/folder"}, Action::usageError, {}, "", "no folder '/no/such/folder' for --pictures", 2},
    {{"--pictures", "/dev/null"}, Action::usageError, {}, "", "no folder '/dev/null'", 2},
    {{"--pictures", ""}, Action::usageError, {}, "", "--pictures needs a folder", 2},
    {{"-h"}, Action::print, {}, "", "Usage: tarvosh [options]", 0},
    {{"--help", "-n", "abc"}, Action::print, {}, "", "--list-screens", 0},
    {{"--help"}, Action::print, {}, "", "--pictures <folder>", 0},
    {{"--help"}, Action::print, {}, "", "0 to 100, without asking", 0},
    {{"-v"}, Action::print, {}, "", "tarvosh " TARVOSH_VERSION "\n", 0},
    {{"--version"}, Action::print, {}, "", "tarvosh " TARVOSH_VERSION "\n", 0},
    {{"--list-screens", "-n", "4"}, Action::listScreens, {}, "", "", 0},
};

// The match is exact and case-sensitive, and a name that no screen has gives null.
QScreen* screenNamed(const char* name) {
  for (QScreen* screen : QGuiApplication::screens())
    if (screen->name() == QLatin1String(name)) return screen;
  return nullptr;
}

// Quotes go round each argument so that rows such as "" and " 5" can be told apart in a failure's
// trace.
std::string describe(const Case& c) {
  std::string text = "tarvosh";
  for (const char* a : c.arguments) text += std::string(" '") + a + "'";
  return text;
}

TEST(CommandLine, EachOptionAndEachBadValue) {
  for (const Case& c : cases) {
    // All rows run in one test, so the trace is what tells a failure which row it belongs to.
    SCOPED_TRACE(describe(c));
    QStringList arguments{QStringLiteral("tarvosh")};
    for (const char* a : c.arguments) arguments << QString::fromUtf8(a);
    const CommandLine line = readCommandLine(arguments);
    EXPECT_EQ(line.action, c.action);
    EXPECT_TRUE(line.text.contains(QString::fromUtf8(c.text))) << line.text.toStdString();
    // The launch options are compared for play only; other rows leave those fields as fillers.
    if (c.action == Action::play) {
      // The parsed count is rebuilt as an optional int so that both sides have the same type and a
      // missing count compares equal to a missing one.
      EXPECT_EQ(line.launch.count ? std::optional<int>(*line.launch.count) : std::nullopt, c.count);
      EXPECT_EQ(line.launch.screen.toStdString(), c.screen);
      EXPECT_EQ(line.launch.seed, c.seed);
      EXPECT_EQ(line.launch.pictures.string(), c.pictures);
      EXPECT_EQ(line.launch.verbose, c.verbose);
    }
    // With the display not yet open, the screens cannot be listed, so --list-screens has no exit
    // code here and gets its 0 in the next check. The other rows give the same answer both times:
    // "-n 101" gives 2 before and after.
    EXPECT_EQ(endHere(line, false), c.action == Action::listScreens ? std::nullopt : c.exitCode);
    EXPECT_EQ(endHere(line, true), c.exitCode);
  }
}

TEST(CommandLine, ScreensByNameOrNumber) {
  const QList<QScreen*> screens = QGuiApplication::screens();
  // The test stops here on any other number of screens, since the table below indexes screens[0]
  // and screens[1].
  ASSERT_EQ(screens.size(), 2) << "the two-screen offscreen configuration is not in use";
  QScreen* const primary = QGuiApplication::primaryScreen();
  // An empty wish means the primary screen. Names match with their case, so "side" finds nothing,
  // and numbers are indexes from 0, so with two screens "1" is the last and "2" is already too
  // high.
  const struct {
    const char* wanted;
    QScreen* screen;
  } choices[] = {{"", primary},         {"Wall", screenNamed("Wall")}, {"Side", screenNamed("Side")},
                 {"0", screens[0]},      {"1", screens[1]},             {"2", nullptr},
                 {"-1", nullptr},        {"side", nullptr}};
  for (const auto& choice : choices) {
    SCOPED_TRACE(choice.wanted);
    EXPECT_EQ(chooseScreen(QString::fromUtf8(choice.wanted), screens, primary), choice.screen);
  }
  // Listed in the order the numbers count, the primary one marked.
  const QString list = tarvosh::shell::screenList(screens, primary);
  // Builds the line expected for one screen: its index, name and geometry parted by tabs, with a
  // fourth column on the primary one. Were Wall first and primary, it would read "0", "Wall",
  // "1280x800+0+0", "primary".
  const auto line = [&](const char* name, const char* geometry) {
    QScreen* const screen = screenNamed(name);
    return QStringLiteral("%1\t%2\t%3%4\n")
        .arg(screens.indexOf(screen))
        .arg(QLatin1String(name), QLatin1String(geometry), screen == primary ? "\tprimary" : "");
  };
  // The geometry is width x height and then the position. Side starts at x 1280 because Wall, 1280
  // wide, lies to its left.
  EXPECT_TRUE(list.contains(line("Wall", "1280x800+0+0"))) << list.toStdString();
  EXPECT_TRUE(list.contains(line("Side", "1024x768+1280+0"))) << list.toStdString();
  // Two line ends for two screens: the list has no heading and no blank line.
  EXPECT_EQ(list.count(QLatin1Char('\n')), 2);
  // Parsing alone cannot tell that screen 2 does not exist, so the refusal comes from endHere once
  // the screens are known, with the exit code of a usage error.
  EXPECT_EQ(endHere(readCommandLine({"tarvosh", "--screen", "2"}), true), 2);
}

// The display check looks where Qt will: its own -platform and -display options before the environment.
TEST(CommandLine, QtsOwnOptionsNameThePlatformAndTheDisplay) {
  const QByteArray platformBefore = qgetenv("QT_QPA_PLATFORM");  // the app runs already; only read again here
  // Known values go into the environment first, so a row that expects "offscreen" or ":9" shows
  // that the lookup fell back to it.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("DISPLAY", ":9");
  // One dash or two are both accepted, the last of two -display options counts, and a -display
  // with no value after it leaves the environment's display in force.
  const struct {
    QStringList arguments;
    const char* platform;
    const char* display;
  } cases[] = {
      {{"tarvosh", "-n", "5"}, "offscreen", ":9"},
      {{"tarvosh", "-platform", "xcb", "-display", ":3"}, "xcb", ":3"},
      {{"tarvosh", "--platform", "wayland", "--display", ":4"}, "wayland", ":4"},
      {{"tarvosh", "-display", ":1", "-display", ":2"}, "offscreen", ":2"},
      {{"tarvosh", "-display"}, "offscreen", ":9"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments.join(' ').toStdString());
    EXPECT_EQ(tarvosh::shell::qtPlatform(c.arguments), c.platform);
    EXPECT_EQ(tarvosh::shell::qtDisplay(c.arguments), c.display);
  }
  // The offscreen platform needs no display, so an empty display name is no problem there.
  EXPECT_EQ(tarvosh::shell::displayProblem("offscreen", ""), std::nullopt);
  qunsetenv("DISPLAY");
  qputenv("QT_QPA_PLATFORM", platformBefore);
}

// Once the display is open, the chosen screen itself must do: its colours and its logical size.
TEST(ScreenCheck, RefusesTooFewColoursAndAnEmptyOrAbsurdSize) {
  constexpr int most = std::numeric_limits<int>::max();
  // The corner form of QRect includes both corners, so a width is right - left + 1: corners 0 and
  // -1 measure 0, and 0 and -1281 measure -1280. From the lowest int to the highest it is
  // 2147483647 + 2147483648 + 1 = 4294967296, which no longer fits an int, so the sizes have to be
  // worked out in a wider type. The largest side accepted is 32767, and 16-bit colour passes where
  // 8-bit does not.
  const struct {
    int depth;
    QRect geometry;
    const char* problem;  // a part of the message; empty: none
  } cases[] = {
      {24, QRect(0, 0, 1280, 800), ""},
      {16, QRect(1280, 0, 1, 1), ""},
      {24, QRect(0, 0, 32767, 32767), ""},
      {8, QRect(0, 0, 800, 600), "the screen 1 (Side) has 8-bit colour"},
      {24, QRect(QPoint(0, 0), QPoint(-1, -1)), "measures 0 x 0"},
      {24, QRect(QPoint(-1280, -800), QPoint(-1, -1)).normalized(), ""},
      {24, QRect(QPoint(0, 0), QPoint(-1281, -801)), "measures -1280 x -800"},  // a scale factor of -1
      {24, QRect(QPoint(std::numeric_limits<int>::min(), std::numeric_limits<int>::min()), QPoint(most, most)),
       "measures 4294967296 x 4294967296"},  // Qt's infinite geometry at a scale factor of 0
      {24, QRect(0, 0, 32768, 100), "measures 32768 x 100"},
  };
  for (const auto& c : cases) {
    const auto problem = tarvosh::shell::screenProblem(1, QStringLiteral("Side"), c.depth, c.geometry);
    SCOPED_TRACE(problem.value_or("none"));
    // The empty part needs its own branch, because a search for an empty string succeeds in any
    // message and would not show that there is no problem.
    if (*c.problem == '\0') {
      EXPECT_EQ(problem, std::nullopt);
      continue;
    }
    // Stops before the message is read, since an empty optional must not be dereferenced.
    ASSERT_TRUE(problem);
    EXPECT_NE(problem->find(c.problem), std::string::npos);
    EXPECT_EQ(problem->find('\n'), std::string::npos) << "one line";
  }
}

// A WAYLAND_DISPLAY that nobody answers on leaves the X display to decide, as it does for Qt.
TEST(DisplayCheck, AStaleWaylandDisplayIsNoDisplay) {
  qputenv("WAYLAND_DISPLAY", "tarvosh-test-nobody-here");
  // A Wayland client looks for a relative display name as a socket in this folder; a folder that
  // exists makes the missing socket the reason for the failure.
  qputenv("XDG_RUNTIME_DIR", QDir::tempPath().toLocal8Bit());
  const auto none = tarvosh::shell::displayProblem("", "");
  // With Wayland asked for by name, the X display ":5" is no way out and the failure is reported.
  const auto named = tarvosh::shell::displayProblem("wayland", ":5");
  // Cleared before the first assertion that can leave the test, so a failure does not pass the
  // stale name on to later tests.
  qunsetenv("WAYLAND_DISPLAY");
  ASSERT_TRUE(none);
  EXPECT_NE(none->find("the Wayland display tarvosh-test-nobody-here does not answer and DISPLAY is not set"),
            std::string::npos)
      << *none;
  ASSERT_TRUE(named);
  EXPECT_NE(named->find("cannot connect to the Wayland display tarvosh-test-nobody-here"), std::string::npos) << *named;
  EXPECT_EQ(tarvosh::shell::displayProblem("offscreen", ""), std::nullopt) << "other platforms speak for themselves";
}

// The chosen screen, not the primary one, sets the wall's size and the window's place.
TEST(CommandLine, TheWindowCoversTheChosenScreen) {
  // Whichever of the two is not the primary one.
  QScreen* const side = QGuiApplication::screens().value(QGuiApplication::screens().indexOf(QGuiApplication::primaryScreen()) == 0 ? 1 : 0);
  // value() gives null for an index out of range, so a setup with a single screen fails here and
  // not in the form.
  ASSERT_NE(side, nullptr);
  tarvosh::shell::TForm1 form(tarvosh::LaunchOptions{.count = 3}, side);
  form.showCoveringScreen();
  // The geometry is compared only after the window is exposed, since showing it is not complete
  // when the call returns.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  EXPECT_EQ(form.screen(), side);
  EXPECT_EQ(form.geometry(), side->geometry());
}

}  // namespace
