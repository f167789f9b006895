// Picture files are untrusted: every bad one gives its message and leaves the old picture in place.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QtEndian>
#include <ostream>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "tests/support/hostile_pictures.h"
#include "wall_checks.h"

namespace tarvosh::window::testing {
namespace {

using tarvosh::testing::littleEndian;

// A bitmap header claiming 100000 x 100000 pixels of 24 bits, and a few bytes of pixels.
QByteArray hugeBitmap() {
  // Each pair is a field's size in bytes and its value. The two headers take 14 + 40 = 54 bytes,
  // which is the pixel offset given in the fourth field.
  QByteArray bytes = littleEndian({{2, 0x4d42}, {4, 1000}, {4, 0}, {4, 54},           // file header
                                   {4, 40}, {4, 100000}, {4, 100000}, {2, 1}, {2, 24},  // info header
                                   {4, 0}, {4, 0}, {4, 2835}, {4, 2835}, {4, 0}, {4, 0}});
  // Brings the data to 54 + 946 = 1000 bytes, the size the header states, so the dimensions are
  // what does not fit: they would need about 30 GB of pixels.
  bytes.append(946, '\x7f');
  return bytes;
}

// An icon whose directory says 256 x 256 while its image header claims 100000 x 200000 / 2.
QByteArray hugeIcon() {
  // The directory takes 6 bytes and its entry 16, hence the image offset of 22. A width or height
  // byte of 0 means 256 in this format, and the image header gives twice the height because it
  // counts the mask as well.
  QByteArray bytes = littleEndian({{2, 0}, {2, 1}, {2, 1},                                 // directory
                                   {1, 0}, {1, 0}, {1, 0}, {1, 0}, {2, 1}, {2, 32},        // entry
                                   {4, 1040}, {4, 22},
                                   {4, 40}, {4, 100000}, {4, 200000}, {2, 1}, {2, 32},     // image
                                   {4, 0}, {4, 0}, {4, 0}, {4, 0}, {4, 0}, {4, 0}});
  // Makes up the 1040 bytes stated in the entry: 40 of image header and these 1000.
  bytes.append(1000, '\x11');
  return bytes;
}

QByteArray randomBytes() {
  // The seed is fixed and the standard defines this generator's output, so the noise is the same
  // on each run and a failure can be repeated.
  std::mt19937 bits(20240611);
  QByteArray bytes;
  for (int i = 0; i < 4096; ++i) bytes.append(static_cast<char>(bits() & 0xff));
  return bytes;
}

QImage sample(QSize size) {
  QImage image(size, QImage::Format_ARGB32);
  image.fill(qRgba(200, 30, 30, 255));
  return image;
}

// One case of the table: `make` puts the file into the folder before the load, and `file` is used
// twice, as the argument of the load and as the name expected in the reported outcome.
struct BadFile {
  const char* name;
  std::string file;      // as passed to the load
  std::string message;
  std::function<void(const PictureFolder&)> make;
};

void PrintTo(const BadFile& b, std::ostream* out) { *out << b.name; }

// These strings must stay above badFiles. Objects with dynamic initialisation in one source file
// are set up from top to bottom, and the table builds its messages from them.
const std::string cannotOpen = "Cannot open file ";
const std::string badBitmap = "Bitmap image is not valid.";
const std::string badIcon = "Icon image is not valid.";

std::string in(const PictureFolder& f, const std::string& name) { return f.path() + "/" + name; }

// A failed ASSERT returns from this helper only, not from the test that called it, and it needs a
// function returning void.
void makeFifo(const PictureFolder& f, const std::string& name) { ASSERT_EQ(mkfifo(in(f, name).c_str(), 0600), 0); }

void makeLink(const PictureFolder& f, const std::string& name, const std::string& target) {
  // The target is stored as given and need not exist. A relative one is resolved from the link's
  // own folder, which lets "loop.ico" point at itself. Failure throws, as no error code is passed.
  std::filesystem::create_symlink(target, in(f, name));
}

// The expected message splits the cases in two: what cannot be opened as a regular file is named
// in "Cannot open file", while a file that opens but does not decode gets the fixed text for its
// extension. That text follows the name and not the content, so an icon called icon.bmp is an
// invalid bitmap. Cases may share a file name because each test builds its own folder.
const BadFile badFiles[] = {
    {"missing", "hlopushka.bmp", cannotOpen + "hlopushka.bmp.", [](const PictureFolder&) {}},
    {"missingNamedAsPassed", "./Killed.ICO", cannotOpen + "./Killed.ICO.", [](const PictureFolder&) {}},
    {"directory", "pyatno.bmp", cannotOpen + "pyatno.bmp.",
     [](const PictureFolder& f) { ASSERT_TRUE(QDir(QString::fromStdString(f.path())).mkdir("pyatno.bmp")); }},
    {"emptyBitmap", "empty.bmp", badBitmap, [](const PictureFolder& f) { f.write("empty.bmp", {}); }},
    {"emptyIcon", "empty.ico", badIcon, [](const PictureFolder& f) { f.write("empty.ico", {}); }},
    {"truncatedBitmap", "cut.bmp", badBitmap,
     [](const PictureFolder& f) { f.write("cut.bmp", encoded(sample({45, 180}), "BMP").left(40)); }},
    {"truncatedIcon", "cut.ico", badIcon,
     [](const PictureFolder& f) { f.write("cut.ico", encoded(sample({32, 32}), "ICO").left(30)); }},
    {"bitmapCutInItsPixels", "half.bmp", badBitmap,
     [](const PictureFolder& f) {
       // Half of the file keeps the headers whole and loses pixels, whereas the 40 bytes of
       // "truncatedBitmap" already end inside the 54 bytes of headers.
       const QByteArray whole = encoded(sample({45, 180}), "BMP");
       f.write("half.bmp", whole.left(whole.size() / 2));
     }},
    {"iconCutInItsPixels", "half.ico", badIcon,
     [](const PictureFolder& f) {
       // Here too the directory and image header survive; the 30 bytes of "truncatedIcon" end 8
       // bytes into the image header.
       const QByteArray whole = encoded(sample({32, 32}), "ICO");
       f.write("half.ico", whole.left(whole.size() / 2));
     }},
    {"randomBitmap", "noise.bmp", badBitmap, [](const PictureFolder& f) { f.write("noise.bmp", randomBytes()); }},
    {"randomIcon", "noise.ico", badIcon, [](const PictureFolder& f) { f.write("noise.ico", randomBytes()); }},
    {"iconNamedBmp", "icon.bmp", badBitmap,
     [](const PictureFolder& f) { f.write("icon.bmp", encoded(sample({32, 32}), "ICO")); }},
    {"bitmapNamedIco", "bitmap.ico", badIcon,
     [](const PictureFolder& f) { f.write("bitmap.ico", encoded(sample({32, 32}), "BMP")); }},
    {"pngNamedBmp", "png.bmp", badBitmap,
     [](const PictureFolder& f) { f.write("png.bmp", encoded(sample({32, 32}), "PNG")); }},
    {"hugeBitmap", "huge.bmp", badBitmap, [](const PictureFolder& f) { f.write("huge.bmp", hugeBitmap()); }},
    {"hugeIcon", "huge.ico", badIcon, [](const PictureFolder& f) { f.write("huge.ico", hugeIcon()); }},
    // A pipe with no writer would block the open for ever; a device would be read for ever.
    {"namedPipe", "hlopushka2.bmp", cannotOpen + "hlopushka2.bmp.",
     [](const PictureFolder& f) { makeFifo(f, "hlopushka2.bmp"); }},
    {"namedPipeIcon", "killed.ico", cannotOpen + "killed.ico.", [](const PictureFolder& f) { makeFifo(f, "killed.ico"); }},
    {"device", "killed.ico", cannotOpen + "killed.ico.", [](const PictureFolder& f) { makeLink(f, "killed.ico", "/dev/zero"); }},
    {"symlinkToDevice", "pyatno.bmp", cannotOpen + "pyatno.bmp.",
     [](const PictureFolder& f) { makeLink(f, "pyatno.bmp", "/dev/urandom"); }},
    {"symlinkLoop", "loop.ico", cannotOpen + "loop.ico.", [](const PictureFolder& f) { makeLink(f, "loop.ico", "loop.ico"); }},
    // Small on the disk, huge once decoded: refused from their headers.
    {"giantRleBitmap", "hlopushka.bmp", badBitmap,
     [](const PictureFolder& f) { f.write("hlopushka.bmp", tarvosh::testing::rleBitmap(4096, 4096)); }},
    {"giantPngIcon", "killed.ico", badIcon,
     [](const PictureFolder& f) { f.write("killed.ico", tarvosh::testing::giantPngIcon(2560)); }},
    {"unknownExtension", "hlopushka.png", "Unknown picture file extension (.png).",
     [](const PictureFolder& f) { f.write("hlopushka.png", encoded(sample({32, 32}), "PNG")); }},
};

class BadPictureFile : public ::testing::TestWithParam<BadFile> {};

TEST_P(BadPictureFile, GivesItsMessageAndLeavesTheOldPicture) {
  const BadFile bad = GetParam();
  PictureFolder folder;
  bad.make(folder);
  PlayModel m(320, 240);
  m.setPictureFolder(folder.path());
  // A sprite made at run time is tested beside the named one, since both kinds must keep their
  // picture after a failure.
  const Sprite mosquito = m.createSprite();
  m.assignPicture(mosquito, named::i1);
  // Clears the repaint that creating and assigning left pending; without it the last check could
  // not tell whether a failed load had asked for one.
  m.repaint();
  for (Sprite s : {named::hlop, mosquito}) {
    // Picture and size are taken before the load, because either could be replaced before the
    // failure is noticed.
    const QImage before = m.picture(s).copy();
    const QSize size(m.width(s), m.height(s));
    EXPECT_FALSE(m.loadPicture(s, bad.file));
    EXPECT_EQ(m.picture(s), before) << spriteName(s);
    EXPECT_EQ(QSize(m.width(s), m.height(s)), size);
    // Taking the errors also empties them, so the second sprite's round again expects one entry
    // and not two.
    EXPECT_EQ(m.takeLoadErrors(), (std::vector<LoadOutcome>{{bad.file, bad.message}})) << spriteName(s);
  }
  EXPECT_FALSE(m.repaintPending()) << "a failed load changes nothing on the wall";
}

INSTANTIATE_TEST_SUITE_P(Files, BadPictureFile, ::testing::ValuesIn(badFiles),
                         [](const auto& info) { return std::string(info.param.name); });

// The wall's bitmap is read as a bitmap whatever the name; a failure leaves nothing to draw.
TEST(BadBitmapForTheWall, IsReportedAndDrawsNothing) {
  // A valid bitmap is loaded first so that there is something to lose: if a failed load kept it,
  // drawBitmap would put green at (5,5) and the count would not be 0.
  PictureFolder folder;
  folder.writeImage("pyatno.bmp", plainImage(QSize(10, 10), green, green), "BMP");
  folder.write("noise.bmp", randomBytes());
  folder.write("huge.bmp", hugeBitmap());
  PlayModel m(64, 64);
  m.setPictureFolder(folder.path());
  m.repaint();
  ASSERT_TRUE(m.loadBitmap("pyatno.bmp"));
  for (const char* file : {"noise.bmp", "huge.bmp", "absent.bmp"}) {
    EXPECT_FALSE(m.loadBitmap(file));
    m.drawBitmap(5, 5);
    EXPECT_EQ(countOtherThan(m.wall(), m.wall().rect(), whiteRgb), 0) << file;
  }
  // Nothing took the errors during the loop, so all three are here in the order of the loads, and
  // the valid first load added none.
  EXPECT_EQ(m.takeLoadErrors(), (std::vector<LoadOutcome>{{"noise.bmp", badBitmap},
                                                         {"huge.bmp", badBitmap},
                                                         {"absent.bmp", cannotOpen + "absent.bmp."}}));
}

// No component shows more than the screen, so a larger picture is refused before it is decoded.
TEST(PictureBound, FollowsTheScreenWithinFixedLimits) {
  struct Case {
    QSize screen;
    QSize picture;
    bool accepted;
  };
  // The rows agree on a side limit equal to the screen's longer side, raised to 256 on small
  // screens and held to 2048 on large ones, with a separate limit on the decoded size. A full 1920
  // x 1080 picture takes 8294400 bytes and fits under 8388608; 2048 x 1025 keeps to the side limit
  // but is 8192 bytes over.
  const Case cases[] = {
      {{1920, 1080}, {1920, 1080}, true},   // a splat over the whole screen
      {{1920, 1080}, {100, 1500}, true},    // the screen's longer side bounds either side
      {{1920, 1080}, {1921, 10}, false},
      {{3840, 2160}, {2049, 10}, false},    // never past 2048
      {{640, 480}, {641, 10}, false},
      {{100, 80}, {256, 256}, true},        // an ordinary big icon on any screen
      {{100, 80}, {257, 1}, false},
      {{3840, 2160}, {2048, 1024}, true},   // 8 MiB at 4 bytes a pixel
      {{3840, 2160}, {2048, 1025}, false},
  };
  for (const Case& c : cases) {
    PictureFolder folder;
    // The file is built to the exact size of the case, so a refusal can only come from the
    // dimensions.
    folder.write("pyatno.bmp", tarvosh::testing::rleBitmap(c.picture.width(), c.picture.height()));
    PlayModel m(c.screen.width(), c.screen.height());
    m.setPictureFolder(folder.path());
    EXPECT_EQ(m.loadBitmap("pyatno.bmp"), c.accepted) << c.picture.width() << " x " << c.picture.height() << " on "
                                                      << c.screen.width() << " x " << c.screen.height();
  }
}

TEST(UnreadablePictureFile, CannotBeOpened) {
  if (geteuid() == 0) GTEST_SKIP() << "root reads files whatever their permissions";
  PictureFolder folder;
  folder.writeImage("locked.bmp", plainImage(QSize(8, 8), green, green), "BMP");
  // An empty permission set takes reading away from the owner as well, so this has to follow the
  // write.
  ASSERT_TRUE(QFile::setPermissions(QString::fromStdString(folder.path() + "/locked.bmp"), {}));
  PlayModel m(64, 64);
  m.setPictureFolder(folder.path());
  EXPECT_FALSE(m.loadPicture(named::hlop, "locked.bmp"));
  EXPECT_EQ(m.takeLoadErrors(), (std::vector<LoadOutcome>{{"locked.bmp", cannotOpen + "locked.bmp."}}));
}

TEST(PictureFile, IsReadAfreshAtEveryLoadWithTheExtensionInAnyCase) {
  PictureFolder folder;
  PlayModel m(64, 64);
  m.setPictureFolder(folder.path());
  const Sprite s = m.createSprite();
  folder.writeImage("Frame.BMP", plainImage(QSize(20, 10), green, green), "BMP");
  ASSERT_TRUE(m.loadPicture(s, "Frame.BMP"));
  EXPECT_EQ(m.picture(s).pixel(3, 3), argb(green));
  // Same name, same dimensions, written moments after the first: only reading the file again can
  // show blue.
  folder.writeImage("Frame.BMP", plainImage(QSize(20, 10), blue, blue), "BMP");
  ASSERT_TRUE(m.loadPicture(s, "Frame.BMP"));
  EXPECT_EQ(m.picture(s).pixel(3, 3), argb(blue)) << "nothing cached";
  // The mixed-case extension still has to choose the icon reader, or the load would fail with a
  // bitmap message.
  folder.writeImage("squashed.Ico", sample({32, 32}), "ICO");
  ASSERT_TRUE(m.loadPicture(s, "squashed.Ico"));
  EXPECT_EQ(m.picture(s).pixel(3, 3), qRgb(200, 30, 30));
  EXPECT_TRUE(m.takeLoadErrors().empty());
}

// A file unmodified for a while, or dated ahead of the clock, is decoded once; every change to it
// is seen at the next load.
class PictureFileDated : public ::testing::TestWithParam<qint64> {};

// Follows one path through four changes: left alone, rewritten in place, replaced by another file,
// and removed. The parameter moves the file's modification time away from now before the first
// load, by a minute back or a year ahead.
TEST_P(PictureFileDated, IsDecodedOnceWhileUnchanged) {
  PictureFolder folder;
  const std::string path = in(folder, "hlopushka.bmp");
  folder.writeImage("hlopushka.bmp", plainImage(QSize(20, 10), green, green), "BMP");
  folder.writeImage("blue.bmp", plainImage(QSize(20, 10), blue, blue), "BMP");
  QFile written(QString::fromStdString(path));
  // ReadWrite keeps the contents, where WriteOnly would truncate the bitmap; setFileTime needs the
  // file open.
  ASSERT_TRUE(written.open(QIODevice::ReadWrite));
  ASSERT_TRUE(written.setFileTime(QDateTime::currentDateTime().addSecs(GetParam()), QFileDevice::FileModificationTime));
  written.close();
  PlayModel m(64, 64);
  m.setPictureFolder(folder.path());
  ASSERT_TRUE(m.loadPicture(named::hlop, "hlopushka.bmp"));
  // QImage gives new contents a new cache key, so an equal key after the second load means that
  // the same decoded image is still in use, which comparing pixels could not show.
  const qint64 decoded = m.picture(named::hlop).cacheKey();
  ASSERT_TRUE(m.loadPicture(named::hlop, "hlopushka.bmp"));
  EXPECT_EQ(m.picture(named::hlop).cacheKey(), decoded) << "decoded again though unchanged";

  // Rewriting also brings the modification time back to the present, so the change is visible
  // there although the dimensions are not.
  folder.writeImage("hlopushka.bmp", plainImage(QSize(20, 10), pureRed, pureRed), "BMP");  // same size, in place
  ASSERT_TRUE(m.loadPicture(named::hlop, "hlopushka.bmp"));
  EXPECT_EQ(m.picture(named::hlop).pixel(3, 3), argb(pureRed));
  // Puts a different file, written before the first load, under the old name; its picture has the
  // same dimensions as the one it replaces.
  std::filesystem::rename(in(folder, "blue.bmp"), path);
  ASSERT_TRUE(m.loadPicture(named::hlop, "hlopushka.bmp"));
  EXPECT_EQ(m.picture(named::hlop).pixel(3, 3), argb(blue));
  std::filesystem::remove(path);
  // Once the file is gone the load must fail, even though its picture was decoded a moment ago.
  EXPECT_FALSE(m.loadPicture(named::hlop, "hlopushka.bmp"));
  EXPECT_EQ(m.takeLoadErrors(), (std::vector<LoadOutcome>{{"hlopushka.bmp", cannotOpen + "hlopushka.bmp."}}));
}

INSTANTIATE_TEST_SUITE_P(SecondsFromNow, PictureFileDated, ::testing::Values(-60, 365 * 24 * 3600),
                         [](const auto& info) { return info.param < 0 ? "InThePast" : "AYearAhead"; });

TEST(PictureFile, FromTheBuildAreReadWithoutError) {
  PlayModel m(1920, 1080);
  // The folder comes from the build through a macro, so this test reads real pictures and not ones
  // it wrote itself.
  m.setPictureFolder(TARVOSH_PICTURE_DIR);
  const Sprite s = m.createSprite();
  EXPECT_TRUE(m.loadPicture(named::hlop, "hlopushka.bmp"));
  EXPECT_TRUE(m.loadPicture(named::hlop, "hlopushka2.bmp"));
  EXPECT_TRUE(m.loadPicture(s, "killed.ico"));
  // The sprite takes its size from the icon just loaded.
  EXPECT_EQ(QSize(m.width(s), m.height(s)), QSize(32, 32));
  EXPECT_TRUE(m.loadBitmap("pyatno.bmp"));
  EXPECT_TRUE(m.takeLoadErrors().empty());
}

// Drawn opaque, white included, at its top-left corner, clipped to the wall.
TEST(DrawBitmap, IsOpaqueAndClipped) {
  PictureFolder folder;
  QImage splat = plainImage(QSize(6, 4), pureRed, pureRed);
  // One white pixel inside the red, to tell opaque drawing from drawing that treats white as
  // clear.
  splat.setPixel(2, 1, whiteRgb);
  folder.writeImage("stain.bmp", splat, "BMP");
  PlayModel m(10, 8);
  m.setPictureFolder(folder.path());
  m.repaint();
  m.takeChangedArea();
  markEverywhere(m, black);
  ASSERT_TRUE(m.loadBitmap("stain.bmp"));
  // Two columns fall off the left edge and one row off the bottom, leaving 4 x 3 = 12 pixels at x
  // = 0 to 3 and y = 5 to 7. The white pixel (2,1) lands on (0,6), which is why exactly one of the
  // 12 is not red.
  m.drawBitmap(-2, 5);
  EXPECT_EQ(countOtherThan(m.wall(), QRect(0, 5, 4, 3), argb(pureRed)), 1);
  EXPECT_EQ(pixelAt(m, 0, 6), whiteRgb) << "the bitmap's white is painted";
  EXPECT_EQ(countOtherThan(m.wall(), m.wall().rect(), blackRgb), 12);
  // Both positions just miss: x = 10 is the first column past the wall, and a bitmap 4 high at y =
  // -4 ends on row -1.
  m.drawBitmap(10, 0);
  m.drawBitmap(0, -4);
  EXPECT_EQ(countOtherThan(m.wall(), m.wall().rect(), blackRgb), 12) << "wholly off the wall";
  EXPECT_TRUE(m.takeChangedArea().contains(QRect(0, 5, 4, 3)));
}

}  // namespace
}  // namespace tarvosh::window::testing
