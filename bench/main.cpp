// Runs the benchmarks headless and adds each one's share of the tick to the report.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include <iostream>

#include "bench/tick_share.h"
#include "window/model/banner_font.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  tarvosh::window::setUpBannerFont(std::cerr);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  tarvosh::bench::TickShareReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
