// Faces drawn onto a wall: what each kind of pixel leaves, and the one-pass draw on white against
// white first and the face after, for areas within and beyond the face's white margins.
#include <gtest/gtest.h>

#include <QImage>
#include <ostream>

#include "window/model/face.h"

namespace tarvosh::window::testing {
namespace {

constexpr QRgb under = 0xff2040c0u;  // the wall before a draw: neither white nor any face colour
constexpr QRgb opaqueRed = 0xffc00000u;
constexpr QRgb halfRed = 0x80800000u;  // premultiplied: red at alpha 128

// Rows of three kinds: transparent and opaque pixels alone, ones with part-transparent pixels
// too, and empty ones, each starting at another column so that a crop cuts them differently.
QImage mixedFace(QSize size) {
  QImage face(size, QImage::Format_ARGB32_Premultiplied);
  face.fill(Qt::transparent);
  for (int y = 0; y < size.height(); ++y) {
    if (y % 5 == 4) continue;
    for (int x = (y * 3) % 7; x < size.width(); x += 3) face.setPixel(x, y, opaqueRed + static_cast<QRgb>(x));
    if (y % 5 == 2) face.setPixel(size.width() - 1 - y % 4, y, halfRed);
  }
  return face;
}

QImage wallOf(QSize size) {
  QImage wall(size, QImage::Format_RGB32);
  wall.fill(under);
  return wall;
}

TEST(Face, OpaquePixelsCoverTheWallTransparentOnesLeaveItAndPartOnesBlendWithIt) {
  QImage image(3, 1, QImage::Format_ARGB32_Premultiplied);
  image.setPixel(0, 0, opaqueRed);
  image.setPixel(1, 0, 0u);
  image.setPixel(2, 0, halfRed);
  QImage wall(3, 1, QImage::Format_RGB32);
  wall.fill(0xffffffffu);
  Face(image).draw(WallPixels::of(wall), QPoint(0, 0), wall.rect());
  EXPECT_EQ(wall.pixel(0, 0), opaqueRed);
  EXPECT_EQ(wall.pixel(1, 0), 0xffffffffu);
  EXPECT_EQ(wall.pixel(2, 0), 0xffff7f7fu);  // 0x80 + 0xff * 127 / 255 red, 0xff * 127 / 255 the rest
}

struct OnWhiteCase {
  const char* name;
  QPoint at;    // the face's top-left corner on the wall
  QRect area;   // repainted: white, with the face over it in `part`
  QRect shown;  // the face's box: the part is the face within it and within the area
};

void PrintTo(const OnWhiteCase& c, std::ostream* out) { *out << c.name; }

class DrawOnWhite : public ::testing::TestWithParam<OnWhiteCase> {};

// The wall around the area keeps its colour, and inside it the one pass leaves what white first
// and the face drawn after it leave.
TEST_P(DrawOnWhite, LeavesWhatWhiteAndThenTheFaceLeave) {
  const OnWhiteCase c = GetParam();
  const QSize wallSize(200, 120);
  const Face face(mixedFace(QSize(32, 30)));
  const QRect part = c.area.intersected(c.shown).intersected(QRect(c.at, face.size()));

  QImage expected = wallOf(wallSize);
  fillWhite(WallPixels::of(expected), c.area);
  face.draw(WallPixels::of(expected), c.at, part);
  QImage drawn = wallOf(wallSize);
  face.drawOnWhite(WallPixels::of(drawn), c.at, c.area, part);

  for (int y = 0; y < wallSize.height(); ++y)
    for (int x = 0; x < wallSize.width(); ++x)
      ASSERT_EQ(drawn.pixel(x, y), expected.pixel(x, y)) << x << "," << y;
}

// A sprite's move repaints its face with up to a step of white beside and above or below it;
// larger areas, crops by the box or the wall and empty parts are drawn another way.
INSTANTIATE_TEST_SUITE_P(
    Areas, DrawOnWhite,
    ::testing::Values(
        OnWhiteCase{"theFaceAlone", {60, 40}, {60, 40, 32, 30}, {60, 40, 32, 30}},
        OnWhiteCase{"aStepRightAndDown", {60, 40}, {43, 23, 49, 47}, {60, 40, 32, 30}},
        OnWhiteCase{"aStepLeftAndUp", {60, 40}, {60, 40, 49, 47}, {60, 40, 32, 30}},
        OnWhiteCase{"theWholeMarginEachSide", {60, 40}, {28, 40, 96, 30}, {60, 40, 32, 30}},
        OnWhiteCase{"onePixelBeyondTheLeftMargin", {60, 40}, {27, 40, 65, 30}, {60, 40, 32, 30}},
        OnWhiteCase{"onePixelBeyondTheRightMargin", {60, 40}, {60, 40, 65, 30}, {60, 40, 32, 30}},
        OnWhiteCase{"theWholeWall", {60, 40}, {0, 0, 200, 120}, {60, 40, 32, 30}},
        OnWhiteCase{"aBandThroughTheFace", {60, 40}, {50, 47, 50, 6}, {60, 40, 32, 30}},
        OnWhiteCase{"aBandAboveTheFace", {60, 40}, {50, 30, 50, 10}, {60, 40, 32, 30}},
        OnWhiteCase{"croppedByItsBox", {60, 40}, {55, 35, 40, 40}, {60, 40, 20, 12}},
        OnWhiteCase{"narrowerThanTheFace", {60, 40}, {62, 41, 26, 28}, {60, 40, 32, 30}},
        OnWhiteCase{"narrowerAndCroppedByItsBox", {60, 40}, {62, 40, 26, 30}, {60, 40, 20, 30}},
        OnWhiteCase{"fromWithinTheFaceToItsRightMargin", {60, 40}, {80, 40, 30, 30}, {60, 40, 32, 30}},
        OnWhiteCase{"leftOfTheWall", {-10, 40}, {0, 40, 40, 30}, {-10, 40, 32, 30}},
        OnWhiteCase{"rightOfTheWall", {180, 100}, {170, 90, 30, 30}, {180, 100, 32, 30}},
        OnWhiteCase{"anAreaBesideTheFace", {60, 40}, {100, 40, 20, 30}, {60, 40, 32, 30}}));

}  // namespace
}  // namespace tarvosh::window::testing
