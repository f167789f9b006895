// The failure box's text: the message, and the file's path from a folder the player named.
#include <gtest/gtest.h>

#include "window/shell/failure_text.h"

namespace {

// The folder decides the form: an empty one leaves the message alone, another puts folder, slash,
// file name and a colon before it. A folder that already ends in a slash gets no second one.
TEST(FailureText, NamesTheFileOnlyFromAFolderThePlayerNamed) {
  const struct {
    const char* pictures;
    tarvosh::window::LoadOutcome failure;
    const char* text;
  } cases[] = {
      {"", {"hlopushka2.bmp", "Cannot open file hlopushka2.bmp."}, "Cannot open file hlopushka2.bmp."},
      {"", {"killed.ico", "Icon image is not valid."}, "Icon image is not valid."},
      {"my pictures", {"killed.ico", "Icon image is not valid."}, "my pictures/killed.ico: Icon image is not valid."},
      {"/home/u/swat/", {"pyatno.bmp", "Bitmap image is not valid."},
       "/home/u/swat/pyatno.bmp: Bitmap image is not valid."},
      {"крыз", {"hlopushka.bmp", "Cannot open file hlopushka.bmp."},
       "крыз/hlopushka.bmp: Cannot open file hlopushka.bmp."},
  };
  for (const auto& c : cases) {
    // Adds the folder to a failure's output; the two cases with an empty folder look alike there.
    SCOPED_TRACE(c.pictures);
    EXPECT_EQ(tarvosh::shell::failureText(c.failure, c.pictures).toStdString(), c.text);
  }
}

}  // namespace
