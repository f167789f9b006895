// Test main for the suites that need a QGuiApplication (the label's fonts), on the offscreen platform.
#include <gtest/gtest.h>

#include <QGuiApplication>

#include <iostream>

#include "window/model/banner_font.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  tarvosh::window::setUpBannerFont(std::cerr);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
