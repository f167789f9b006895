// Test main for the window's suites: a QApplication, on the offscreen platform unless ctest chose a screen.
#include <gtest/gtest.h>

#include <QApplication>

#include <iostream>

#include "window/model/banner_font.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  tarvosh::window::setUpBannerFont(std::cerr);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
