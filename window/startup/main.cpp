// The program's entry: the command line, the count prompt unless -n gave it, then the play window until it closes.
#include <QApplication>
#include <QFileInfo>
#include <QTimer>
#include <iostream>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "tarvosh/desktop_identity.h"
#include "window/model/banner_font.h"
#include "window/shell/dialog_window.h"
#include "window/startup/application_error.h"
#include "window/startup/command_line.h"
#include "window/startup/count_prompt.h"
#include "window/startup/display_check.h"
#include "window/shell/form1.h"
#include "window/shell/game_icon.h"
#include "window/shell/outside_close.h"

namespace {

// Says on stderr, in one line, what is wrong with the screen to cover; true when nothing is.
bool screenUsable(const QString& wanted) {
  using namespace tarvosh::shell;
  const QList<QScreen*> screens = QGuiApplication::screens();
  const QScreen* chosen = chooseScreen(wanted, screens, QGuiApplication::primaryScreen());
  if (!chosen) return true;  // no screen at all: the platform has said so
  const auto problem =
      screenProblem(static_cast<int>(screens.indexOf(chosen)), chosen->name(), chosen->depth(), chosen->geometry());
  if (problem) std::cerr << "tarvosh: " << *problem << '\n';
  return !problem;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace tarvosh::shell;
  // Help, the version and mistakes in the game's own options need no display.
  const QStringList arguments = argumentsOf(argc, argv);
  if (const auto exitCode = endHere(readCommandLine(arguments), false)) return *exitCode;
  if (!displayUsable(arguments, std::cerr)) return 1;
  QApplication app(argc, argv);
  const CommandLine line = readCommandLine(QCoreApplication::arguments());
  if (const auto exitCode = endHere(line, true)) return *exitCode;
  if (!screenUsable(line.launch.screen)) return 1;  // before the prompt, which would show on it
  // Only now: --list-screens and usage errors print only their own.
  tarvosh::window::setUpBannerFont(std::cerr, line.launch.verbose);
  QApplication::setWindowIcon(gameIcon());
  QGuiApplication::setDesktopFileName(QString::fromLatin1(tarvosh::appId));  // Wayland's app id: the entry's icon
  tarvosh::LaunchOptions launch = line.launch;
  if (!launch.count) {
    QInputDialog prompt;
    setUpCountPrompt(prompt);
    if (QScreen* screen = chooseScreen(line.launch.screen, QGuiApplication::screens(), QGuiApplication::primaryScreen()))
      centreOn(prompt, *screen);
    const QString answer = askCount(prompt);
    try {
      launch.count = mosquitoCountFromAnswer(answer);
    } catch (const CountConversionError& error) {
      // Left to the top level, as an unhandled failure: its box, then exit code 1 and no window.
      showApplicationError(applicationErrorText(error, QFileInfo(QCoreApplication::applicationFilePath()).fileName()));
      return 1;
    }
  }
  // Set after the prompt, so that the prompt's caption stays exactly its own.
  QApplication::setApplicationDisplayName(QStringLiteral("Tarvosh"));
  TForm1 Form1(launch, chooseScreen(launch.screen, QGuiApplication::screens(), QGuiApplication::primaryScreen()));
  closeWhenDestroyedOutside(Form1);
  Form1.showCoveringScreen();
#ifdef __GLIBC__
  // The font lists and the prompt leave freed memory that glibc would keep for the whole game.
  QTimer::singleShot(0, [] { malloc_trim(0); });
#endif
  return QApplication::exec();
}
