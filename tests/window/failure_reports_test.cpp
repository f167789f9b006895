// Which failed picture loads reach the user, and in what order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "window/play/failure_reports.h"

namespace {

using tarvosh::window::FailureReports;
using tarvosh::window::LoadOutcome;

// Builds an outcome from the file name alone, so two calls with one name give equal values and a
// whole outcome can be compared later with a freshly built one.
LoadOutcome cannotOpen(const std::string& file) { return {file, "Cannot open file " + file + "."}; }

// Takes reports until next() comes back empty, so the queue is used up afterwards; a test that
// wants to look at a message has to call next() itself.
std::vector<std::string> drain(FailureReports& reports) {
  std::vector<std::string> files;
  while (auto next = reports.next()) files.push_back(next->file);
  return files;
}

TEST(FailureReports, ReportsAFileOnceWhileItKeepsFailing) {
  FailureReports reports;
  // Five failures arrive with no next() between them, as when a timer retries a load, and must
  // leave a single report.
  for (int tick = 0; tick < 5; ++tick) reports.loadFailed(cannotOpen("hlopushka2.bmp"));
  ASSERT_TRUE(reports.waiting());
  const auto first = reports.next();
  ASSERT_TRUE(first);
  EXPECT_EQ(*first, cannotOpen("hlopushka2.bmp"));
  EXPECT_FALSE(reports.waiting());
  reports.loadFailed(cannotOpen("hlopushka2.bmp"));  // shown already, still failing
  EXPECT_FALSE(reports.next());
}

TEST(FailureReports, ReportsAgainOnlyAfterALoadOfThatFileWorked) {
  FailureReports reports;
  reports.loadFailed(cannotOpen("killed.ico"));
  reports.loadWorked("pyatno.bmp");  // another file's success changes nothing
  reports.loadFailed(cannotOpen("killed.ico"));
  EXPECT_EQ(drain(reports), std::vector<std::string>{"killed.ico"});
  reports.loadWorked("killed.ico");
  // The second success finds nothing left to clear and must be harmless.
  reports.loadWorked("killed.ico");
  // The new text shows that the second report carries the later failure's message, not the one
  // from the first.
  reports.loadFailed({"killed.ico", "Icon image is not valid."});
  const auto again = reports.next();
  ASSERT_TRUE(again);
  EXPECT_EQ(again->message, "Icon image is not valid.");
}

TEST(FailureReports, QueuesFilesInTheOrderTheyFirstFailed) {
  FailureReports reports;
  reports.loadFailed(cannotOpen("hlopushka2.bmp"));
  reports.loadFailed(cannotOpen("killed.ico"));
  // This file still waits in the queue, so the repeat neither adds an entry nor moves it behind
  // killed.ico: four failures give three names.
  reports.loadFailed(cannotOpen("hlopushka2.bmp"));
  reports.loadFailed(cannotOpen("pyatno.bmp"));
  EXPECT_EQ(drain(reports), (std::vector<std::string>{"hlopushka2.bmp", "killed.ico", "pyatno.bmp"}));
}

TEST(FailureReports, AFailureWaitingToBeShownQueuesAgainAfterALaterSuccess) {
  FailureReports reports;
  reports.loadFailed(cannotOpen("pyatno.bmp"));
  reports.loadWorked("pyatno.bmp");
  reports.loadFailed({"pyatno.bmp", "Bitmap image is not valid."});
  EXPECT_EQ(drain(reports), (std::vector<std::string>{"pyatno.bmp", "pyatno.bmp"}));
}

}  // namespace
