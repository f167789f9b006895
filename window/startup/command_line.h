// The game's command line: help, version, and the options of the game it starts.
#pragma once

#include <QList>
#include <QScreen>
#include <QString>
#include <QStringList>
#include <optional>

#include "window/startup/launch_options.h"

namespace tarvosh::shell {

struct CommandLine {
  enum class Action {
    play,         // start the game
    print,        // print text (help, version) and end with 0
    listScreens,  // print the screens and end with 0
    usageError,   // print text on stderr and end with 2
  };
  Action action = Action::play;
  LaunchOptions launch;  // for play
  QString text;          // what to print for print and usageError
};

// The program's arguments as Qt strings, before an application object exists.
QStringList argumentsOf(int argc, char** argv);

// Reads the arguments, the program's name first. Qt's own options are let through, before Qt has
// taken them out as after.
CommandLine readCommandLine(const QStringList& arguments);

// Exit code for the actions that end the program at once.
inline constexpr int usageErrorExitCode = 2;

// The screen named or numbered (from 0) by what --screen gave; the primary screen when it is empty;
// nullptr when no screen matches.
QScreen* chooseScreen(const QString& wanted, const QList<QScreen*>& screens, QScreen* primary);

// One line per screen: index, name, geometry, and "primary" on the primary one.
QString screenList(const QList<QScreen*>& screens, QScreen* primary);

// Prints what the command line asks for and gives the exit code when the program ends here; empty
// to play. Before the display is open, the list of screens waits for it; once it is open, a
// --screen that matches no screen is a usage error.
std::optional<int> endHere(const CommandLine& line, bool displayOpen);

}  // namespace tarvosh::shell
