// Cutting the buttons out of a flushed rectangle: exactly the rest, in pieces that do not overlap.
#include <gtest/gtest.h>

#include <QRegion>
#include <ostream>
#include <vector>

#include "window/shell/cut_out.h"

namespace {

using tarvosh::shell::cutOut;

struct CutCase {
  const char* name;
  QRect r;
  std::vector<QRect> holes;
  // The exact number expected, so a change that splits the rest more finely fails even if it
  // covers the same pixels.
  int pieces;
};

void PrintTo(const CutCase& c, std::ostream* out) { *out << c.name; }

class CutOut : public ::testing::TestWithParam<CutCase> {};

TEST_P(CutOut, LeavesExactlyTheRestInPiecesThatDoNotOverlap) {
  const CutCase& c = GetParam();
  std::vector<QRect> out;
  cutOut(c.r, c.holes, out);
  QRegion expected(c.r);
  // Region subtraction gives the reference; the parts of a hole outside c.r take nothing away.
  for (const QRect& h : c.holes) expected -= h;
  QRegion got;
  long area = 0;
  for (const QRect& p : out) {
    // An empty piece changes neither the union nor the area, so only this check and the count can
    // notice it.
    EXPECT_FALSE(p.isEmpty());
    got += p;
    // The union hides an overlap, but this sum counts a shared pixel twice and then exceeds the
    // expected area.
    area += long{p.width()} * p.height();
  }
  EXPECT_EQ(got, expected);
  long expectedArea = 0;
  for (const QRect& p : expected) expectedArea += long{p.width()} * p.height();
  EXPECT_EQ(area, expectedArea) << "no pixel twice";
  EXPECT_EQ(static_cast<int>(out.size()), c.pieces);
}

// The design's three buttons, as on the play window.
const std::vector<QRect> buttons{QRect(896, 680, 99, 25), QRect(920, 616, 75, 25), QRect(920, 584, 75, 25)};

// In "overTwoButtonsAtOnce" the buttons cover rows 584 to 608 and 616 to 640 from column 920 on.
// Three full-width strips remain, above, between and below them, and two narrow ones to their
// left: 5.
const CutCase cutCases[] = {
    {"noHoles", QRect(10, 10, 30, 30), {}, 1},
    {"clearOfEveryButton", QRect(10, 10, 30, 30), buttons, 1},
    {"holeInTheMiddle", QRect(0, 0, 100, 100), {QRect(40, 40, 10, 10)}, 4},
    {"holeOverACorner", QRect(0, 0, 100, 100), {QRect(-5, -5, 20, 20)}, 2},
    {"holeAcrossTheWholeWidth", QRect(0, 0, 100, 100), {QRect(-5, 40, 200, 10)}, 2},
    {"whollyUnderAHole", QRect(930, 590, 20, 10), buttons, 0},
    {"overTwoButtonsAtOnce", QRect(900, 570, 60, 100), buttons, 5},
    {"emptyRectangle", QRect(5, 5, 0, 3), buttons, 0},
};

INSTANTIATE_TEST_SUITE_P(Holes, CutOut, ::testing::ValuesIn(cutCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
