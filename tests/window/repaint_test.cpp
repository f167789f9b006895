// The repaint rule on small walls: what moves, shows, hides and re-pictures wipe, and how layers draw.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <vector>

#include "wall_checks.h"

namespace tarvosh::window::testing {
namespace {

// The colour a premultiplied face pixel shows over `under`.
QRgb over(QRgb face, QRgb under) {
  if (qAlpha(face) == 255) return face | 0xff000000u;
  if (qAlpha(face) == 0) return under;
  // The result 0 has no alpha, so it equals no opaque wall pixel: a part-transparent face pixel
  // would fail the comparison instead of passing unnoticed.
  return 0;  // no part-transparent pixel in these pictures
}

// A model whose first full repaint is done and whose change list is empty.
void settle(PlayModel& m) {
  // The repaint comes first because it adds to the change list itself. Taken the other way round,
  // the list would still hold the first paint.
  m.repaint();
  m.takeChangedArea();
}

// A created sprite is visible at once, so the next repaint draws it without a call to setVisible.
// The first one made in a model is firstMosquitoSprite, which some tests use instead of the
// returned value.
Sprite mosquitoAt(PlayModel& m, int x, int y) {
  const Sprite s = m.createSprite();
  m.assignPicture(s, named::i1);
  m.setLeft(s, x);
  m.setTop(s, y);
  return s;
}

// The boxes in wiped follow from setting Left before Top. From (10, 10) to (30, 22) the sprite
// passes through (30, 10), so that box is listed; a move along one axis passes through none.
struct MoveCase {
  const char* name;
  QPoint to;
  std::vector<QRect> wiped;  // besides the sprite's rectangle before the move
};

// GoogleTest finds this by the argument's type and prints the case's name in place of its raw
// bytes.
void PrintTo(const MoveCase& c, std::ostream* out) { *out << c.name; }

class SpriteMove : public ::testing::TestWithParam<MoveCase> {};

// Marks everywhere, then the sprite moves: its rectangles are wiped white with the sprite
// drawn at its new place, and every other mark stays.
TEST_P(SpriteMove, WipesTheTrailInsideItsRectanglesAndNowhereElse) {
  const MoveCase c = GetParam();
  PlayModel m(160, 120);
  const Sprite s = mosquitoAt(m, 10, 10);
  settle(m);
  markEverywhere(m, black);
  // Left must be set before Top to match the table. In the other order bothAxes would pass through
  // (10, 22), not (30, 10).
  m.setLeft(s, c.to.x());
  m.setTop(s, c.to.y());
  m.repaint();

  // The expected colour is built up in layers: the black mark, then white in a wiped box, then the
  // sprite's new place, which wins where they overlap. In bothAxes the pixel (35, 25) lies in all
  // three boxes, and shows face pixel (5, 3) over white.
  std::vector<QRect> wiped = c.wiped;
  wiped.push_back(QRect(10, 10, 32, 32));
  const QRect now(c.to, QSize(32, 32));
  const QImage& face = m.picture(s);
  for (int y = 0; y < 120; ++y) {
    for (int x = 0; x < 160; ++x) {
      QRgb expected = blackRgb;
      for (const QRect& r : wiped)
        if (r.contains(x, y)) expected = whiteRgb;
      if (now.contains(x, y)) expected = over(face.pixel(x - now.x(), y - now.y()), whiteRgb);
      ASSERT_EQ(pixelAt(m, x, y), expected) << x << "," << y;
    }
  }
  const QRegion changed = m.takeChangedArea();
  // QRegion::contains is true for a rectangle that overlaps the region at all. The case partly off
  // the wall can therefore pass, although 12 columns and 12 rows of its last box lie outside.
  for (const QRect& r : wiped) EXPECT_TRUE(changed.contains(r));
  EXPECT_TRUE(changed.contains(now));
}

// Every set is a move of its own: a move on both axes also wipes the rectangle between them.
INSTANTIATE_TEST_SUITE_P(
    Moves, SpriteMove,
    ::testing::Values(MoveCase{"leftOnly", {30, 10}, {}}, MoveCase{"topOnly", {10, 35}, {}},
                      MoveCase{"bothAxes", {30, 22}, {QRect(30, 10, 32, 32)}},
                      MoveCase{"farAway", {110, 80}, {QRect(110, 10, 32, 32)}},
                      MoveCase{"partlyOffTheWall", {140, 100}, {QRect(140, 10, 32, 32)}}),
    [](const auto& info) { return std::string(info.param.name); });

// A move sets Left, then Top: the box between was never shown. Whatever else was shown there, or
// written there by the pen since, is still wiped.
struct UnshownBoxCase {
  const char* name;
  // Each case must end with the mover at (60, 50), having passed through (60, 10), since the test
  // checks those fixed boxes.
  std::function<void(PlayModel&, Sprite mover, Sprite other)> play;  // moves the mover through `between`
};

void PrintTo(const UnshownBoxCase& c, std::ostream* out) { *out << c.name; }

class UnshownBox : public ::testing::TestWithParam<UnshownBoxCase> {};

TEST_P(UnshownBox, IsWipedOfWhatElseWasThere) {
  PlayModel m(160, 120);
  const Sprite mover = mosquitoAt(m, 10, 10);
  const Sprite other = mosquitoAt(m, 60, 10);
  settle(m);
  GetParam().play(m, mover, other);
  m.repaint();
  // The mover ends in rows 50 to 81 and this box ends at row 41, so nothing shown at the end
  // reaches into it and it must be entirely white.
  const QRect between(60, 10, 32, 32);
  EXPECT_EQ(countOtherThan(m.wall(), between, whiteRgb), 0);
  EXPECT_EQ(countOtherThan(m.wall(), QRect(10, 10, 32, 32), whiteRgb), 0);
  // Makes sure the white boxes above don't come from a wall on which nothing was drawn.
  EXPECT_GT(countOtherThan(m.wall(), QRect(60, 50, 32, 32), whiteRgb), 0) << "the mover where it went";
}

INSTANTIATE_TEST_SUITE_P(
    Moves, UnshownBox,
    ::testing::Values(
        UnshownBoxCase{"anotherMovesOutOfItBeforeTheMoverLeaves",
                       [](PlayModel& m, Sprite mover, Sprite other) {
                         // The other sprite leaves while the mover's box lies over it. If the box
                         // between were skipped because the mover was never drawn there, the
                         // other's old ink could stay behind.
                         m.setLeft(mover, 60);
                         m.setTop(other, 80);
                         m.setTop(mover, 50);
                       }},
        UnshownBoxCase{"anotherHidesThereBeforeTheMoverLeaves",
                       [](PlayModel& m, Sprite mover, Sprite other) {
                         // The same overlap, but the other sprite leaves no new rectangle: only
                         // its old one can account for the ink to wipe.
                         m.setLeft(mover, 60);
                         m.setVisible(other, false);
                         m.setTop(mover, 50);
                       }},
        UnshownBoxCase{"thePenWritesThereAfterTheMove",
                       [](PlayModel& m, Sprite mover, Sprite other) {
                         // Hiding and repainting first leaves the box between white, so the only
                         // ink in it at the end can come from the pen.
                         m.setVisible(other, false);
                         m.repaint();
                         m.setLeft(mover, 60);
                         m.setTop(mover, 50);
                         // The pixels are written after the move and before its repaint. They lie
                         // just inside two opposite corners and near the middle of the box, which
                         // spans columns 60 to 91 and rows 10 to 41.
                         for (const QPoint p : {QPoint(61, 11), QPoint(75, 25), QPoint(90, 40)}) m.setPixel(p.x(), p.y(), black);
                       }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Repaint, HidingThePyatnoWipesItsRectangle) {
  PlayModel m(160, 120);
  m.setLeft(named::pyatno, 20);
  m.setTop(named::pyatno, 15);
  m.setVisible(named::pyatno, true);
  settle(m);
  markEverywhere(m, black);
  m.setVisible(named::pyatno, false);
  EXPECT_TRUE(m.repaintPending());
  m.repaint();
  const QRect splat(20, 15, 82, 89);
  EXPECT_EQ(countOtherThan(m.wall(), splat, whiteRgb), 0);
  // The splat's box ends at column 101 and row 103, wholly on the wall, so exactly its 7298 pixels
  // may differ from black. One more would mean that the wipe went outside.
  EXPECT_EQ(countOtherThan(m.wall(), m.wall().rect(), blackRgb), 82 * 89);
}

// One named change to a model, shared by the tests of writes that change nothing and of kept wall
// copies. The name becomes part of the test's name, so it may hold only letters, digits and
// underscores.
struct Write {
  const char* name;
  std::function<void(PlayModel&)> apply;
};

void PrintTo(const Write& w, std::ostream* out) { *out << w.name; }

class UnchangingWrite : public ::testing::TestWithParam<Write> {};

TEST_P(UnchangingWrite, MarksNothingAndWipesNothing) {
  PlayModel m(160, 120);
  // The cases that write an unchanged value repeat these numbers: Left 40 for hlop, and Top 50 for
  // the mosquito below. A change here needs the same change in the table.
  m.setLeft(named::hlop, 40);
  m.setTop(named::hlop, 10);
  mosquitoAt(m, 100, 50);
  settle(m);
  markEverywhere(m, black);
  GetParam().apply(m);
  // Marks drawn with the pen go straight to the wall and leave no repaint pending, so a pending
  // one could only come from the write under test.
  EXPECT_FALSE(m.repaintPending());
  m.repaint();
  EXPECT_EQ(countOtherThan(m.wall(), m.wall().rect(), blackRgb), 0);
  EXPECT_TRUE(m.takeChangedArea().contains(m.wall().rect())) << "the marks themselves";
  // Taking the area also empties it, so the second call finds nothing, not even from the repaint
  // just made.
  EXPECT_TRUE(m.takeChangedArea().isEmpty());
}

// Writes of the value a component already has, and changes to hidden ones, which cover nothing.
INSTANTIATE_TEST_SUITE_P(
    Writes, UnchangingWrite,
    ::testing::Values(
        Write{"sameLeft", [](PlayModel& m) { m.setLeft(named::hlop, 40); }},
        Write{"sameTop", [](PlayModel& m) { m.setTop(firstMosquitoSprite, 50); }},
        Write{"showTheShown", [](PlayModel& m) { m.setVisible(named::hlop, true); }},
        Write{"hideTheHidden", [](PlayModel& m) { m.setVisible(named::pyatno, false); }},
        Write{"moveTheHiddenSplat", [](PlayModel& m) { m.setLeft(named::pyatno, 30); }},
        Write{"repictureAHolder", [](PlayModel& m) { m.assignPicture(named::i7, named::i1); }},
        Write{"captionTheHiddenLabel", [](PlayModel& m) { m.setCaption("Папа"); }}),
    [](const auto& info) { return std::string(info.param.name); });

// A colour none of the pictures uses, for counting what a repaint changed.
constexpr Rgb oddMark{7, 77, 177};

TEST(Repaint, ANewPictureWipesTheRectanglesBeforeAndAfter) {
  PictureFolder folder;
  folder.writeImage("wide.bmp", plainImage(QSize(48, 20), blue, blue), "BMP");
  PlayModel m(160, 120);
  m.setPictureFolder(folder.path());
  const Sprite s = mosquitoAt(m, 10, 10);
  settle(m);
  markEverywhere(m, oddMark);
  // The old and new boxes are the same 32 x 32 square. Since no picture uses the mark's colour,
  // every pixel of the square must differ from it afterwards and none outside.
  m.assignPicture(s, named::i3);  // same place, same size
  m.repaint();
  EXPECT_EQ(countOtherThan(m.wall(), m.wall().rect(), argb(oddMark)), 32 * 32);

  markEverywhere(m, oddMark);
  // The new box covers rows 10 to 29 and the old one reached row 41, which leaves a strip 32 wide
  // and 12 high to be wiped white. Together that is 960 + 384 = 1344 changed pixels.
  ASSERT_TRUE(m.loadPicture(s, "wide.bmp"));
  EXPECT_EQ(m.width(s), 48) << "an auto-sized sprite takes its picture's size";
  EXPECT_EQ(m.height(s), 20);
  m.repaint();
  EXPECT_EQ(countOtherThan(m.wall(), QRect(10, 10, 48, 20), argb(blue)), 0) << "opaque bitmap";
  EXPECT_EQ(countOtherThan(m.wall(), QRect(10, 30, 32, 12), whiteRgb), 0) << "the old rectangle";
  EXPECT_EQ(countOtherThan(m.wall(), m.wall().rect(), argb(oddMark)), 48 * 20 + 32 * 12);
}

TEST(Repaint, IsClippedToTheMarkedArea) {
  PlayModel m(160, 200);
  m.setLeft(named::hlop, 20);
  m.setTop(named::hlop, 10);
  settle(m);
  // The settled wall is the reference for what a repaint draws, so it is copied before the marks
  // cover it.
  const QImage swatter = m.wall().copy();
  markEverywhere(m, black);
  // The rectangle lies inside hlop's box but covers only a small part of it. The rest of the
  // swatter must stay under the black marks: touching a sprite must not redraw it whole.
  m.invalidate(QRect(25, 40, 10, 12));
  m.repaint();
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 160; ++x)
      ASSERT_EQ(pixelAt(m, x, y), QRect(25, 40, 10, 12).contains(x, y) ? swatter.pixel(x, y) : blackRgb)
          << x << "," << y;
}

// hlop on top of pyatno, both with file pictures: a keyed pixel shows what lies beneath.
class Transparency : public ::testing::Test {
 protected:
  void SetUp() override {
    QImage splat = plainImage(QSize(82, 89), green, blue);
    // A second pixel in the key colour, away from the corner, shows that the key clears that
    // colour anywhere in the picture. The corner pixel only chooses it.
    splat.setPixel(40, 40, argb(blue));
    folder.writeImage("splat.bmp", splat, "BMP");
    // The folder must be set before a picture is loaded by its bare file name.
    m.setPictureFolder(folder.path());
    ASSERT_TRUE(m.loadPicture(named::pyatno, "splat.bmp"));
    m.setVisible(named::pyatno, true);
    m.setLeft(named::hlop, 0);
    m.setTop(named::hlop, 0);
  }
  // The picture is cropped to hlop's box, not scaled, so the black square keeps its place at
  // columns and rows 5 to 14. The repaint at the end lets the tests read the wall straight away.
  void loadSwatter(Rgb corner) {
    QImage swatter = plainImage(QSize(60, 200), white, corner);  // larger than the 45 x 180 box
    for (int y = 5; y < 15; ++y)
      for (int x = 5; x < 15; ++x) swatter.setPixel(x, y, blackRgb);
    folder.writeImage("swatter.bmp", swatter, "BMP");
    ASSERT_TRUE(m.loadPicture(named::hlop, "swatter.bmp"));
    m.repaint();
  }
  PictureFolder folder;
  PlayModel m{120, 220};
};

TEST_F(Transparency, TheBottomLeftColourOfTheSwatterAndTheSplatShowsWhatLiesBeneath) {
  loadSwatter(white);
  // Unlike a mosquito, which takes the size of a loaded bitmap, hlop shows only the part that
  // fits.
  EXPECT_EQ(m.width(named::hlop), 45) << "hlop keeps its box";
  EXPECT_EQ(m.height(named::hlop), 180);
  EXPECT_EQ(pixelAt(m, 10, 10), blackRgb) << "the swatter's own mark";
  EXPECT_EQ(pixelAt(m, 30, 30), argb(green)) << "the splat through the swatter's white";
  // Both layers are clear here: the swatter is white, its key, and the splat has its blue pixel.
  // What remains is the white wall.
  EXPECT_EQ(pixelAt(m, 40, 40), whiteRgb) << "the splat's key colour away from its corner";
  EXPECT_EQ(pixelAt(m, 0, 88), whiteRgb) << "the splat's bottom-left pixel";
  EXPECT_EQ(pixelAt(m, 60, 30), argb(green)) << "the splat beside the swatter";
  EXPECT_EQ(countOtherThan(m.wall(), QRect(45, 89, 75, 131), whiteRgb), 0) << "cropped to the box";
}

TEST_F(Transparency, TheKeyIsTheBottomLeftColourNotWhite) {
  // The corner pixel lies in row 199, below the 180 rows that are shown, so the key has to be read
  // from the whole picture. Read after cropping, it would be white and the splat would show at
  // (30, 30).
  loadSwatter(Rgb{255, 255, 0});
  EXPECT_EQ(pixelAt(m, 30, 30), whiteRgb) << "the swatter's white is opaque now";
  EXPECT_EQ(pixelAt(m, 10, 10), blackRgb);
  EXPECT_EQ(pixelAt(m, 60, 30), argb(green));
}

// Every swing loads the same swatter file again; the picture cache hands out copies of one picture,
// and its keyed face is made once for them all, anew only for another shown size.
TEST(KeyedFace, IsMadeOncePerPictureAndShownSizeAndSharedByItsCopies) {
  const Picture swatter = bitmapPicture(plainImage(QSize(60, 200), white, green));
  const Picture handedOutAgain = swatter;
  const auto first = faceOf(swatter, true, QSize(45, 180));
  ASSERT_TRUE(first);
  EXPECT_EQ(first->size(), QSize(45, 180));
  // Compares the handles, not the pixels: the copy must get the very same face, not an equal one
  // made again.
  EXPECT_EQ(faceOf(handedOutAgain, true, QSize(45, 180)), first);
  const auto smaller = faceOf(handedOutAgain, true, QSize(20, 30));
  EXPECT_EQ(smaller->size(), QSize(20, 30)) << "not the face kept for the larger box";
  const auto plain = faceOf(swatter, false);
  ASSERT_TRUE(plain);
  EXPECT_NE(plain, first) << "unkeyed, the picture's own face";
  EXPECT_EQ(faceOf(handedOutAgain, false), plain) << "made once for the picture's copies too";
  // The pixels are equal but the picture was made separately. Faces are shared through copies of a
  // picture, not by comparing contents.
  const Picture other = bitmapPicture(plainImage(QSize(60, 200), white, green));
  EXPECT_NE(faceOf(other, true, QSize(45, 180)), faceOf(swatter, true, QSize(45, 180)))
      << "a picture decoded anew is keyed anew";
}

TEST(BuiltInTransparency, TheSwattersWhiteLetsTheSplatShowAndMarksDrawnLaterLieOnTop) {
  PlayModel m(120, 220);
  m.setLeft(named::hlop, 0);
  m.setTop(named::hlop, 0);
  m.setVisible(named::pyatno, true);
  m.repaint();
  const QImage& swatter = m.picture(named::hlop);
  const QImage& splat = m.picture(named::pyatno);
  // The key is the colour of the bottom-left pixel, read here from the pictures themselves, so the
  // test holds for whatever colour they have there.
  const QRgb swatterKey = swatter.pixel(0, swatter.height() - 1);
  const QRgb splatKey = splat.pixel(0, splat.height() - 1);
  int throughTheSwatter = 0;
  // Both sprites start at (0, 0), so they overlap in the swatter's 45 columns and the splat's 89
  // rows.
  for (int y = 0; y < 89; ++y) {
    for (int x = 0; x < 45; ++x) {
      const bool swatterClear = swatter.pixel(x, y) == swatterKey;
      const bool splatClear = splat.pixel(x, y) == splatKey;
      const QRgb expected = !swatterClear ? swatter.pixel(x, y) : !splatClear ? splat.pixel(x, y) : whiteRgb;
      throughTheSwatter += swatterClear && !splatClear;
      ASSERT_EQ(pixelAt(m, x, y), expected) << x << "," << y;
    }
  }
  // Without a pixel where the swatter is clear and the splat is not, the comparison above would
  // say nothing about seeing through.
  EXPECT_GT(throughTheSwatter, 0);
  // The pen writes to the wall itself, so the pixel shows without a repaint, even inside the
  // swatter's box. Row 100 is below the splat.
  m.setPixel(22, 100, pureRed);
  EXPECT_EQ(pixelAt(m, 22, 100), argb(pureRed));
}

TEST(IconMask, TransparentPixelsShowWhatLiesBeneathAndEveryIconShowsAt32) {
  PictureFolder folder;
  // The left half is clear and the right half is opaque red. Whatever the side, the halves are 16
  // columns each once shown at 32, so one set of expectations serves all three files.
  const auto halfIcon = [](int side) {
    QImage icon(side, side, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    for (int y = 0; y < side; ++y)
      for (int x = side / 2; x < side; ++x) icon.setPixel(x, y, 0xffff0000u);
    return icon;
  };
  folder.writeImage("half16.ico", halfIcon(16), "ICO");
  folder.writeImage("half32.ico", halfIcon(32), "ICO");
  folder.writeImage("half48.ico", halfIcon(48), "ICO");
  folder.writeImage("splat.bmp", plainImage(QSize(82, 89), green, blue), "BMP");
  for (const char* file : {"half16.ico", "half32.ico", "half48.ico"}) {
    PlayModel m(120, 120);
    m.setPictureFolder(folder.path());
    ASSERT_TRUE(m.loadPicture(named::pyatno, "splat.bmp"));
    m.setVisible(named::pyatno, true);
    const Sprite s = mosquitoAt(m, 10, 10);
    ASSERT_TRUE(m.loadPicture(s, file));
    EXPECT_EQ(m.width(s), 32) << file;
    EXPECT_EQ(m.height(s), 32) << file;
    m.repaint();
    EXPECT_EQ(countOtherThan(m.wall(), QRect(10, 10, 16, 32), argb(green)), 0) << file << ": the mask";
    EXPECT_EQ(countOtherThan(m.wall(), QRect(26, 10, 16, 32), argb(pureRed)), 0) << file << ": the icon";
    // Column 42 is the first one right of the box at 10 to 41. Green there shows that the 48-pixel
    // icon was brought down to 32 and does not spill over.
    EXPECT_EQ(pixelAt(m, 42, 10), argb(green)) << file;
  }
}

TEST(IconMask, TheBuiltInHoldersDrawThroughTheirMasks) {
  PlayModel m(64, 64);
  m.setVisible(named::pyatno, true);  // red on white beneath
  for (int k = 1; k <= 8; ++k) {
    const Sprite s = m.createSprite();
    m.assignPicture(s, holder(k));
    EXPECT_EQ(m.width(s), 32);
    m.repaint();
    const QImage& icon = m.picture(s);
    const QImage& splat = m.picture(named::pyatno);
    int clear = 0;
    for (int y = 0; y < 32; ++y) {
      for (int x = 0; x < 32; ++x) {
        // The splat is keyed as well, so beneath a clear icon pixel lies either its red or, where
        // it has its own key colour, the white wall.
        const QRgb beneath = splat.pixel(x, y) == splat.pixel(0, 88) ? whiteRgb : splat.pixel(x, y);
        clear += qAlpha(icon.pixel(x, y)) == 0;
        ASSERT_EQ(pixelAt(m, x, y), over(icon.pixel(x, y), beneath)) << "i" << k << " " << x << "," << y;
      }
    }
    // An icon with hardly any clear pixels would pass the comparison without testing its mask.
    EXPECT_GT(clear, 100) << "i" << k << " has a mask";
    // The next sprite is created at the same place. If this one stayed visible, it would show
    // through the next one's mask where the splat is expected.
    m.setVisible(s, false);
  }
}

// One pixel covered by every layer at once; hiding them from the top down uncovers each in turn.
TEST(Layering, FollowsTheComponentsTableWithMosquitoesOnTopInCreationOrder) {
  PictureFolder folder;
  PlayModel m(100, 100);
  m.setPictureFolder(folder.path());
  m.setFontSize(20);
  m.setFontColor(Rgb{10, 20, 30});
  m.setCaption("Ш");
  m.setVisible(named::StaticText1, true);
  m.repaint();
  QPoint probe(-1, -1);
  // Looks for a pixel of the exact font colour, since smoothed edges of the letter may be blended
  // with white. On this 100 x 100 wall only the label can ink it, because hlop opens at (168,
  // 168).
  for (int y = 0; y < 32 && probe.x() < 0; ++y)
    for (int x = 0; x < 32 && probe.x() < 0; ++x)
      if (pixelAt(m, x, y) == qRgb(10, 20, 30)) probe = QPoint(x, y);
  ASSERT_GE(probe.x(), 0) << "the label's text inks a pixel within 32 x 32";

  const Sprite m1 = m.createSprite();
  const Sprite m2 = m.createSprite();
  struct Layer {
    Sprite sprite;
    Rgb colour;
  };
  // The order here is the rule under test: the mosquito created last is on top, and the label and
  // i1, checked at the end, lie below all of these.
  const std::vector<Layer> topDown = {{m2, {200, 0, 0}}, {m1, {0, 200, 0}}, {named::i8, {0, 0, 200}},
                                      {named::i7, {200, 200, 0}}, {named::hlop, {0, 200, 200}},
                                      {named::pyatno, {200, 0, 200}}};
  for (std::size_t i = 0; i < topDown.size(); ++i) {
    const Layer& layer = topDown[i];
    const std::string file = "layer" + std::to_string(i) + ".bmp";
    // The white corner is the key for the keyed sprites. It lies in row 39, while the probe is
    // within the first 32 rows, so each layer is opaque at the probe.
    folder.writeImage(file, plainImage(QSize(40, 40), layer.colour, white), "BMP");
    ASSERT_TRUE(m.loadPicture(layer.sprite, file));
    m.setLeft(layer.sprite, 0);
    m.setTop(layer.sprite, 0);
    m.setVisible(layer.sprite, true);
  }
  folder.writeImage("bottom.bmp", plainImage(QSize(40, 40), Rgb{90, 90, 90}, white), "BMP");
  ASSERT_TRUE(m.loadPicture(named::i1, "bottom.bmp"));
  // i1 is never moved: its box opens at (0, 0) and is 33 x 33, just enough to cover any probe the
  // search can find.
  m.setVisible(named::i1, true);
  for (const Layer& layer : topDown) {
    // The first pass paints all the layers set up above; each later one paints the hiding of the
    // layer before it. Without this repaint the probe would still show the hidden layer.
    m.repaint();
    EXPECT_EQ(m.wall().pixel(probe), argb(layer.colour)) << spriteName(layer.sprite) << " on top";
    m.setVisible(layer.sprite, false);
  }
  m.repaint();
  EXPECT_EQ(m.wall().pixel(probe), qRgb(10, 20, 30)) << "the label above i1";
  m.setVisible(named::StaticText1, false);
  m.repaint();
  EXPECT_EQ(m.wall().pixel(probe), qRgb(90, 90, 90));
}

TEST(Design, ComponentsTimersAndScreenAsTheWindowOpens) {
  PlayModel m(1920, 1080);
  struct Expected {
    Sprite sprite;
    QRect box;
    bool visible;
  };
  // The box belongs to the component, not to its picture: i1 is 33 x 33 although its picture is 32
  // x 32. The label has no size while it has no caption.
  const Expected design[] = {
      {named::i1, {0, 0, 33, 33}, false},       {named::i2, {0, 0, 32, 32}, false},
      {named::i6, {0, 0, 32, 32}, false},       {named::i7, {0, 0, 32, 32}, false},
      {named::i8, {0, 0, 32, 32}, false},       {named::pyatno, {0, 0, 82, 89}, false},
      {named::hlop, {168, 168, 45, 180}, true}, {named::StaticText1, {0, 0, 0, 0}, false},
  };
  for (const Expected& e : design) {
    EXPECT_EQ(QRect(m.left(e.sprite), m.top(e.sprite), m.width(e.sprite), m.height(e.sprite)), e.box)
        << spriteName(e.sprite);
    EXPECT_EQ(m.visible(e.sprite), e.visible) << spriteName(e.sprite);
  }
  for (int k = 1; k <= 8; ++k) EXPECT_EQ(m.picture(holder(k)).size(), QSize(32, 32));
  EXPECT_EQ(m.picture(named::hlop).size(), QSize(45, 180));
  EXPECT_EQ(m.picture(named::pyatno).size(), QSize(82, 89));
  EXPECT_TRUE(m.timerEnabled(Timer::Timer1));
  EXPECT_EQ(m.timerInterval(Timer::Timer1), 2);
  EXPECT_FALSE(m.timerEnabled(Timer::Timer2));
  EXPECT_FALSE(m.pointerHidden());
  EXPECT_EQ(m.createSprite(), firstMosquitoSprite);
  EXPECT_TRUE(m.visible(firstMosquitoSprite));

  EXPECT_TRUE(m.repaintPending()) << "the first paint";
  m.repaint();
  // The hidden components have their boxes in these columns, left of the swatter, so any that drew
  // in spite of being hidden would leave ink here.
  EXPECT_EQ(countOtherThan(m.wall(), QRect(0, 0, 168, 1080), whiteRgb), 0);
  EXPECT_GT(countOtherThan(m.wall(), QRect(168, 168, 45, 180), whiteRgb), 0) << "the swatter";
}

TEST(Screen, ANewSizeGivesANewWhiteWallRepaintedWhole) {
  PlayModel m(200, 150);
  settle(m);
  markEverywhere(m, black);
  m.setScreenSize(320, 400);
  EXPECT_EQ(m.screenWidth(), 320);
  EXPECT_EQ(m.screenHeight(), 400);
  EXPECT_EQ(m.wall().size(), QSize(320, 400));
  // Checked before the repaint: the old marks are gone and the swatter is not drawn yet, so the
  // new wall starts out blank.
  EXPECT_EQ(countOtherThan(m.wall(), m.wall().rect(), whiteRgb), 0);
  EXPECT_TRUE(m.repaintPending());
  m.repaint();
  EXPECT_GT(countOtherThan(m.wall(), QRect(168, 168, 45, 180), whiteRgb), 0) << "the swatter again";
  EXPECT_TRUE(m.takeChangedArea().contains(m.wall().rect()));
}

class KeptWallCopy : public ::testing::TestWithParam<Write> {};

// A host may keep a copy of the wall, sharing its pixels until one side writes: what the model
// draws afterwards must not show in that copy.
TEST_P(KeptWallCopy, StillShowsTheWallAsItWasWhenTaken) {
  PictureFolder folder;
  folder.writeImage("stain.bmp", plainImage(QSize(6, 4), blue, blue), "BMP");
  PlayModel m(64, 48);
  m.setPictureFolder(folder.path());
  ASSERT_TRUE(m.loadBitmap("stain.bmp"));
  mosquitoAt(m, 10, 10);
  settle(m);
  // This copy shares the wall's pixels, while the one below has its own from the start and so can
  // serve as the reference.
  const QImage kept = m.wall();
  const QImage before = kept.copy();
  GetParam().apply(m);
  // A moved sprite is drawn only by this repaint, whereas the pen and bitmap writes have already
  // reached the wall.
  m.repaint();
  EXPECT_EQ(kept, before);
  EXPECT_NE(m.wall(), before) << "the write changed the model's own wall";
}

// Each way of drawing has its own case, because each must give the model its own pixels before it
// writes the first one. One that skipped this would alter the host's copy.
INSTANTIATE_TEST_SUITE_P(
    Writes, KeptWallCopy,
    ::testing::Values(Write{"setPixel", [](PlayModel& m) { m.setPixel(3, 3, pureRed); }},
                      Write{"thinLine",
                            [](PlayModel& m) {
                              m.moveTo(0, 40);
                              m.lineTo(60, 44);
                            }},
                      Write{"wideLine",
                            [](PlayModel& m) {
                              m.setPenWidth(3);
                              m.moveTo(50, 0);
                              m.lineTo(52, 40);
                            }},
                      Write{"drawBitmap", [](PlayModel& m) { m.drawBitmap(40, 30); }},
                      Write{"strokes",
                            [](PlayModel& m) {
                              const Stroke s{pureRed, 2, true, {5, 5}, {30, 20}, {1, 40}, {60, 2}};
                              m.drawStrokes(std::span<const Stroke>(&s, 1));
                            }},
                      Write{"spriteMove", [](PlayModel& m) { m.setLeft(firstMosquitoSprite, 20); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarvosh::window::testing
