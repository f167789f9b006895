// The change list: covers what was recorded, clipped to the wall, in few rectangles that waste little.
#include <gtest/gtest.h>

#include <QRegion>
#include <ostream>
#include <vector>

#include "window/model/changed_area.h"

namespace tarvosh::window::testing {
namespace {

const QSize wall(1280, 800);

long areaOf(const QRect& r) { return long{r.width()} * r.height(); }

struct ChangeCase {
  const char* name;
  std::vector<QRect> rects;
  int handedOut;  // rectangles the list should come to
};

void PrintTo(const ChangeCase& c, std::ostream* out) { *out << c.name; }

class ChangedRects : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(ChangedRects, CoverTheRecordedPixelsInFewRectanglesWastingLittle) {
  ChangedArea changed(wall);
  QRegion recorded;
  long recordedArea = 0;
  for (const QRect& r : GetParam().rects) {
    changed.add(r);
    const QRect onWall = r & QRect(QPoint(0, 0), wall);
    recorded += onWall;
    recordedArea += areaOf(onWall);
  }
  const std::vector<QRect> taken = changed.take();
  QRegion covered;
  long takenArea = 0;
  for (const QRect& r : taken) {
    EXPECT_FALSE(r.isEmpty());
    EXPECT_TRUE(QRect(QPoint(0, 0), wall).contains(r)) << "on the wall";
    covered += r;
    takenArea += areaOf(r);
  }
  EXPECT_TRUE((recorded - covered).isEmpty()) << "every recorded pixel";
  EXPECT_EQ(static_cast<int>(taken.size()), GetParam().handedOut);
  // Each join wastes at most what a request is worth.
  const long joins = static_cast<long>(GetParam().rects.size()) - static_cast<long>(taken.size());
  EXPECT_LE(takenArea, recordedArea + ChangedArea::mergeSlack * joins);
  EXPECT_TRUE(changed.empty());
  EXPECT_TRUE(changed.take().empty()) << "taking empties it";
}

const ChangeCase changeCases[] = {
    {"nothing", {}, 0},
    {"emptyRectangle", {QRect(40, 40, 0, 5)}, 0},
    {"whollyOff", {QRect(-50, -50, 20, 20), QRect(1280, 0, 10, 10), QRect(0, 800, 5, 5)}, 0},
    {"partlyOffEveryEdge", {QRect(-7, -9, 1300, 12)}, 1},
    {"aSpriteStepThreeMarks", {QRect(100, 100, 32, 32), QRect(103, 100, 32, 32), QRect(103, 98, 32, 32)}, 1},
    {"oneInsideAnother", {QRect(10, 10, 100, 100), QRect(20, 20, 5, 5)}, 1},
    {"touchingSideBySide", {QRect(0, 0, 40, 40), QRect(40, 0, 40, 40)}, 1},
    {"farApartCorners", {QRect(0, 0, 32, 32), QRect(1248, 768, 32, 32)}, 2},
    {"aLongThinDiagonalInPieces",
     {QRect(0, 0, 40, 1), QRect(40, 1, 40, 1), QRect(80, 2, 40, 1), QRect(120, 3, 40, 1), QRect(160, 4, 40, 1)}, 1},
    {"spritesAlongARowApart",
     {QRect(0, 300, 32, 32), QRect(200, 300, 32, 32), QRect(400, 300, 32, 32), QRect(600, 300, 32, 32)}, 4},
};

INSTANTIATE_TEST_SUITE_P(Rectangles, ChangedRects, ::testing::ValuesIn(changeCases),
                         [](const auto& info) { return std::string(info.param.name); });

// What splashes and wide lines record pixel by pixel and row by row is what the same rectangle gives.
TEST(ChangedArea, PixelsAndRowSpansRecordAsTheirRectangle) {
  ChangedArea byRow(wall), byPixel(wall);
  for (int y = 50; y < 60; ++y) byRow.addRowSpan(y, 300, 340);
  for (int y = 50; y < 60; ++y)
    for (int x = 300; x <= 340; ++x) byPixel.addPixel(x, y);
  const std::vector<QRect> expected{QRect(QPoint(300, 50), QPoint(340, 59))};
  EXPECT_EQ(byRow.take(), expected);
  EXPECT_EQ(byPixel.take(), expected);
}

TEST(ChangedArea, RecordsAgainAfterTakingAndForgetsOnResize) {
  ChangedArea changed(wall);
  changed.add(QRect(500, 400, 1, 1));
  changed.take();
  changed.add(QRect(0, 0, 1, 1));
  EXPECT_EQ(changed.take(), std::vector<QRect>{QRect(0, 0, 1, 1)}) << "only what came after the take";
  changed.add(QRect(0, 0, 1, 1));
  changed.resize(QSize(48, 16));
  EXPECT_TRUE(changed.empty());
  changed.add(QRect(35, 0, 100, 100));
  EXPECT_EQ(changed.take(), std::vector<QRect>{QRect(35, 0, 13, 16)}) << "clipped to the new size";
}

}  // namespace
}  // namespace tarvosh::window::testing
