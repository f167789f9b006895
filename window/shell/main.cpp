// The program's entry: the count prompt, then the play window until it closes.
#include <QApplication>
#include <QFileInfo>
#include <cstdint>
#include <iostream>

#include "window/model/banner_font.h"
#include "window/shell/application_error.h"
#include "window/shell/count_prompt.h"
#include "window/shell/display_check.h"
#include "window/shell/form1.h"
#include "window/shell/outside_close.h"

int main(int argc, char** argv) {
  using namespace tarvosh::shell;
  if (!displayUsable(std::cerr)) return 1;
  QApplication app(argc, argv);
  tarvosh::window::setUpBannerFont(std::cerr);
  std::uint8_t mosquitoCount = 20;
  {
    QInputDialog prompt;
    setUpCountPrompt(prompt);
    const QString answer = askCount(prompt);
    try {
      mosquitoCount = mosquitoCountFromAnswer(answer);
    } catch (const CountConversionError& error) {
      // Left to the top level, as an unhandled failure: its box, then exit code 1 and no window.
      showApplicationError(applicationErrorText(error, QFileInfo(QCoreApplication::applicationFilePath()).fileName()));
      return 1;
    }
  }
  // Set after the prompt, so that the prompt's caption stays exactly its own.
  QApplication::setApplicationDisplayName(QStringLiteral("Tarvosh"));
  TForm1 Form1(mosquitoCount);
  closeWhenDestroyedOutside(Form1);
  Form1.showCoveringScreen();
  return QApplication::exec();
}
