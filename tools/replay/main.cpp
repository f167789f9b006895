// tarvosh-replay SCENARIO [--trace FILE]: plays a scenario on the headless window and writes its trace.
#include <QGuiApplication>

#include <iostream>

#include "tools/replay/run.h"
#include "window/model/banner_font.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  const auto arguments = tarvosh::replay::argumentsOf(argc, argv);
  if (!arguments) {
    std::cerr << "usage: tarvosh-replay SCENARIO [--trace FILE]\n";
    return 2;
  }
  QGuiApplication app(argc, argv);
  tarvosh::window::setUpBannerFont(std::cerr);
  return tarvosh::replay::runScenarioFile(*arguments, std::cout, std::cerr);
}
