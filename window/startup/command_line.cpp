// The command line on Qt's parser: Qt's own options are long options with one dash, so ours are too.
#include "window/startup/command_line.h"

#include <QCommandLineParser>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRect>
#include <algorithm>
#include <cstdio>
#include <limits>

#include "swarm/swarm.h"
#include "tarvosh/version.h"

namespace tarvosh::shell {

namespace {

// One object holds the options for both sides of the parsing: readCommandLine registers them with
// the parser, and the readers below ask the parser about the same objects, so a name is spelled
// only here.
struct Options {
  QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Show this help and exit.")};
  QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                             QStringLiteral("Show the version and exit.")};
  // The help text takes its limit from swarmCapacity, the same constant countFrom checks against,
  // so the two cannot drift apart.
  QCommandLineOption count{{QStringLiteral("n"), QStringLiteral("count")},
                           QStringLiteral("Play with <N> mosquitoes, 0 to %1, without asking.").arg(swarmCapacity),
                           QStringLiteral("N")};
  QCommandLineOption screen{QStringLiteral("screen"),
                            QStringLiteral("Cover this screen, by name or by number from 0 (default: the primary one)."),
                            QStringLiteral("name|index")};
  QCommandLineOption listScreens{QStringLiteral("list-screens"), QStringLiteral("List the screens and exit.")};
  QCommandLineOption seed{QStringLiteral("seed"),
                          QStringLiteral("Seed the random source with <N> (default: the time of day): the same seed "
                                         "starts the same game."),
                          QStringLiteral("N")};
  QCommandLineOption pictures{QStringLiteral("pictures"),
                              QStringLiteral("Read the picture files from <folder> instead of the current one."),
                              QStringLiteral("folder")};
  QCommandLineOption verbose{QStringLiteral("verbose"), QStringLiteral("Say on stderr which seed the game plays and which face the greeting is drawn in.")};
};

// Qt's own options, which QGuiApplication and its X11 platform take out once the display is open.
// Known here, so that any other option is a usage error before the display is even looked at.
QList<QCommandLineOption> qtOptions() {
  QList<QCommandLineOption> options;
  // These take a value, and the parser must know it: otherwise in '-display :1' the ':1' would be
  // left over as a positional argument, which readCommandLine refuses.
  for (const char* name : {"platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "geometry",
                           "qwindowicon", "icon", "qwindowtitle", "title", "session", "display", "name", "visual",
                           "style", "stylesheet", "qmljsdebugger", "dialogs", "fontengine"})
    options << QCommandLineOption(QString::fromLatin1(name), QString(), QStringLiteral("value"));
  // Switches without a value: declared with one, they would swallow the argument after them.
  for (const char* name : {"reverse", "widgetcount", "sync", "nograb", "dograb", "testability"})
    options << QCommandLineOption(QString::fromLatin1(name));
  for (QCommandLineOption& option : options) option.setFlags(QCommandLineOption::HiddenFromHelp);
  return options;
}

QString helpText(QCommandLineParser& parser) {
  QString text = parser.helpText();
  // Without an application object the parser knows no program name; the installed name is the one to type.
  text.replace(0, text.indexOf(QLatin1Char('\n')), QStringLiteral("Usage: tarvosh [options]"));
  return text + QStringLiteral("\nQt's own options, such as -platform and -display, work as well.\n"
                               "Without -n the game asks how many mosquitoes will fly.\n");
}

// Builds a result that carries only text; launch keeps its defaults, since endHere returns for
// these actions before it looks at launch.
CommandLine ending(CommandLine::Action action, const QString& text) {
  CommandLine line;
  line.action = action;
  line.text = text;
  return line;
}

// endHere borrows the text of this too, for the screen error it can find only later, so both kinds
// of message look alike.
CommandLine usageError(const QString& message) {
  return ending(CommandLine::Action::usageError,
                QStringLiteral("tarvosh: %1\nTry 'tarvosh --help' for the options.\n").arg(message));
}

// Plain decimal digits only: a command line is not the prompt, and nothing wraps here.
bool plainDigits(const QString& text, qsizetype longest) {
  // The empty text needs its own test, because all_of is true for an empty range. The length limit
  // bounds the number before anything converts it.
  if (text.isEmpty() || text.size() > longest) return false;
  return std::all_of(text.begin(), text.end(), [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}

// Three digits at most, so toInt cannot overflow: '007' gives 7, while '0007' is refused. The cast
// keeps the value only as long as swarmCapacity is no more than 255.
std::optional<std::uint8_t> countFrom(const QString& text) {
  if (!plainDigits(text, 3)) return std::nullopt;
  const int value = text.toInt();
  if (value > swarmCapacity) return std::nullopt;
  return static_cast<std::uint8_t>(value);
}

// Twenty digits is the length of the largest 64-bit value, 18446744073709551615, but
// 18446744073709551616 is as long and does not fit, so toULongLong has the last word. Text that
// plainDigits refuses leaves fits false as well, which keeps a failure apart from a valid seed of
// 0.
std::optional<std::uint64_t> seedFrom(const QString& text) {
  bool fits = false;
  const std::uint64_t value = plainDigits(text, 20) ? text.toULongLong(&fits) : 0;
  if (!fits) return std::nullopt;
  return value;
}

// Each reader takes its option into launch and gives the usage error's message when the value is wrong.
using Problem = std::optional<QString>;

// An absent option and a wrong value both leave launch.count empty; only the returned message
// tells them apart.
Problem readCount(const QCommandLineParser& parser, const Options& options, LaunchOptions& launch) {
  if (!parser.isSet(options.count)) return std::nullopt;
  launch.count = countFrom(parser.value(options.count));
  if (launch.count) return std::nullopt;
  // Both values go into one arg call, which fills the places in a single pass: a '%1' typed by the
  // user is shown as typed.
  return QStringLiteral("the count must be a whole number from 0 to %1, not '%2'")
      .arg(QString::number(swarmCapacity), parser.value(options.count));
}

// An empty launch.screen means the primary screen to chooseScreen, so an empty name given
// explicitly is refused here. Whether the screen exists is left to endHere, which can ask once the
// display is open.
Problem readScreen(const QCommandLineParser& parser, const Options& options, LaunchOptions& launch) {
  launch.screen = parser.value(options.screen);
  if (parser.isSet(options.screen) && launch.screen.isEmpty()) return QStringLiteral("--screen needs a name");
  return std::nullopt;
}

Problem readSeed(const QCommandLineParser& parser, const Options& options, LaunchOptions& launch) {
  if (!parser.isSet(options.seed)) return std::nullopt;
  launch.seed = seedFrom(parser.value(options.seed));
  if (launch.seed) return std::nullopt;
  return QStringLiteral("the seed must be a whole number from 0 to %1, not '%2'")
      .arg(QString::number(std::numeric_limits<std::uint64_t>::max()), parser.value(options.seed));
}

// Checked here rather than at every load, so that a mistyped folder is one message and not a box a swing.
Problem readPictures(const QCommandLineParser& parser, const Options& options, LaunchOptions& launch) {
  if (!parser.isSet(options.pictures)) return std::nullopt;
  const QString folder = parser.value(options.pictures);
  if (folder.isEmpty()) return QStringLiteral("--pictures needs a folder");
  if (!QFileInfo(folder).isDir()) return QStringLiteral("no folder '%1' for --pictures").arg(folder);
  launch.pictures = QFile::encodeName(folder).toStdString();
  return std::nullopt;
}

// Stops at the first problem, so '-n x --seed y' reports only the count. launch may be half filled
// by then; the caller drops it with the error. A new reader needs the same signature to join the
// list.
Problem readLaunch(const QCommandLineParser& parser, const Options& options, LaunchOptions& launch) {
  for (const auto read : {readCount, readScreen, readSeed, readPictures})
    if (Problem problem = read(parser, options, launch)) return problem;
  launch.verbose = parser.isSet(options.verbose);
  return std::nullopt;
}

void print(std::FILE* stream, const QString& text) {
  std::fputs(text.toLocal8Bit().constData(), stream);
  std::fflush(stream);
}

}  // namespace

// The program name stays in front, because QCommandLineParser::parse takes the first entry for it
// and skips it.
QStringList argumentsOf(int argc, char** argv) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  return arguments;
}

// Uses parse rather than process, which would print and exit by itself. The order decides who
// wins: an unknown option fails even beside --help, while '--help -n x' shows the help, because
// values are read last.
CommandLine readCommandLine(const QStringList& arguments) {
  const Options options;
  QCommandLineParser parser;
  // Without this '-platform' would be taken apart into one-letter options. It also makes '-n5' an
  // option named n5, so the count has to be written '-n 5'.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  parser.setApplicationDescription(QStringLiteral("Swat the mosquitoes flying on a white wall."));
  parser.addOptions({options.help, options.version, options.count, options.screen, options.listScreens, options.seed,
                    options.pictures, options.verbose});
  parser.addOptions(qtOptions());

  if (!parser.parse(arguments)) return usageError(parser.errorText());
  if (parser.isSet(options.help)) return ending(CommandLine::Action::print, helpText(parser));
  if (parser.isSet(options.version))
    return ending(CommandLine::Action::print, QStringLiteral("tarvosh " TARVOSH_VERSION "\n"));
  if (!parser.positionalArguments().isEmpty())
    return usageError(QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments().first()));

  CommandLine line;
  if (const Problem problem = readLaunch(parser, options, line.launch)) return usageError(*problem);
  // Set after the values were read, so a wrong count is an error even when only the list is
  // wanted.
  if (parser.isSet(options.listScreens)) line.action = CommandLine::Action::listScreens;
  return line;
}

// Names go before numbers: a screen named '1' wins over the one at index 1. Gives nullptr when
// nothing matches, '-1' included.
QScreen* chooseScreen(const QString& wanted, const QList<QScreen*>& screens, QScreen* primary) {
  if (wanted.isEmpty()) return primary;
  for (QScreen* screen : screens)
    if (screen->name() == wanted) return screen;
  bool isNumber = false;
  const int index = wanted.toInt(&isNumber);
  if (isNumber && index >= 0 && index < screens.size()) return screens[index];
  return nullptr;
}

// The first column is the index chooseScreen accepts, so both must be given the screens in the
// same order. A line reads, between tabs, 1, the name, then 1920x1080+1920+0 for size and
// position.
QString screenList(const QList<QScreen*>& screens, QScreen* primary) {
  QString list;
  for (int i = 0; i < screens.size(); ++i) {
    const QRect g = screens[i]->geometry();
    list += QStringLiteral("%1\t%2\t%3x%4+%5+%6%7\n")
                .arg(i)
                .arg(screens[i]->name())
                .arg(g.width())
                .arg(g.height())
                .arg(g.x())
                .arg(g.y())
                .arg(screens[i] == primary ? QStringLiteral("\tprimary") : QString());
  }
  return list;
}

// Gives the exit code when the program is done, or nullopt to go on. Before the display is open
// the screens cannot be asked for, so listing them and checking the chosen one are put off; the
// caller has to ask again with displayOpen true.
std::optional<int> endHere(const CommandLine& line, bool displayOpen) {
  switch (line.action) {
    case CommandLine::Action::print: print(stdout, line.text); return 0;
    case CommandLine::Action::usageError:
      print(stderr, line.text);
      return usageErrorExitCode;
    case CommandLine::Action::listScreens:
      if (!displayOpen) return std::nullopt;
      print(stdout, screenList(QGuiApplication::screens(), QGuiApplication::primaryScreen()));
      return 0;
    case CommandLine::Action::play: break;
  }
  const QString& screen = line.launch.screen;
  if (displayOpen && !chooseScreen(screen, QGuiApplication::screens(), QGuiApplication::primaryScreen())) {
    print(stderr, usageError(QStringLiteral("no screen '%1'; 'tarvosh --list-screens' lists them").arg(screen)).text);
    return usageErrorExitCode;
  }
  return std::nullopt;
}

}  // namespace tarvosh::shell
