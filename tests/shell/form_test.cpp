// The play window offscreen: its make-up, the pointer, the painting, the timers and the picture error boxes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QScreen>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "window/play/play_insight.h"
#include "window/shell/form1.h"

namespace {

using tarvosh::Swarm;
using tarvosh::Timer;
namespace named = tarvosh::named;
using tarvosh::shell::TForm1;

// What the window sent to the screen, and when, through the path it would have taken anyway.
struct FlushLog {
  QRegion shown;
  std::vector<std::chrono::steady_clock::time_point> times;
  void clear() { *this = {}; }
};

class RecordingSink final : public tarvosh::shell::WallSink {
 public:
  RecordingSink(std::unique_ptr<WallSink> inner, FlushLog& log) : inner_(std::move(inner)), log_(log) {}
  tarvosh::window::WallMemory* memory() override { return inner_->memory(); }
  QRegion show(const std::vector<QRect>& rects, const QImage& wall) override {
    log_.times.push_back(std::chrono::steady_clock::now());
    for (const QRect& r : rects) log_.shown += r;
    return inner_->show(rects, wall);
  }
  std::string_view name() const override { return inner_->name(); }

 private:
  std::unique_ptr<WallSink> inner_;
  FlushLog& log_;
};

const tarvosh::window::PlayModel& modelOf(const TForm1& form) { return insightInto(form.game()).model; }
const Swarm& swarmOf(const TForm1& form) { return insightInto(form.game()).swarm; }

// The box around the swatter's pixels that are not its key colour, the bottom-left one.
QRect swatterInk(const TForm1& form) {
  const QImage picture = modelOf(form).picture(named::hlop);
  QRect ink;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x)
      if (picture.pixel(x, y) != picture.pixel(0, picture.height() - 1)) ink |= QRect(x, y, 1, 1);
  return ink;
}

std::unique_ptr<TForm1> shownForm(std::uint8_t count, FlushLog* log = nullptr, const std::string& pictures = {}) {
  const tarvosh::LaunchOptions launch{.count = count, .pictures = pictures};
  auto form = log ? std::make_unique<TForm1>(launch, nullptr,
                                             [log](QWidget& w, QSize wall) {
                                               return std::make_unique<RecordingSink>(
                                                   tarvosh::shell::makeWallSink(w, wall), *log);
                                             })
                  : std::make_unique<TForm1>(launch);
  form->showCoveringScreen();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
  return form;
}

std::string rectsOf(const QRegion& region) {
  std::string text;
  for (const QRect& r : region) {
    text += std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
            std::to_string(r.height()) + "; ";
  }
  return text;
}

long areaOf(const QRegion& region) {
  long area = 0;
  for (const QRect& r : region) area += long{r.width()} * r.height();
  return area;
}

// The paint events a widget gets while the watch lasts: their areas and when they came.
struct PaintWatch : QObject {
  explicit PaintWatch(QWidget& w) : watched(w) { watched.installEventFilter(this); }
  ~PaintWatch() override { watched.removeEventFilter(this); }
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) {
      painted += static_cast<QPaintEvent*>(e)->region();
      times.push_back(std::chrono::steady_clock::now());
    }
    return false;
  }
  QWidget& watched;
  QRegion painted;
  std::vector<std::chrono::steady_clock::time_point> times;
};

QPoint swatterPlace(TForm1& form) { return {modelOf(form).left(named::hlop), modelOf(form).top(named::hlop)}; }

// Picture error boxes on screen, whatever their parent.
int openBoxes() {
  int boxes = 0;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (qobject_cast<QMessageBox*>(w) && w->isVisible()) ++boxes;
  }
  return boxes;
}

// Xwayland's window managers map a window made without the full-screen state as an ordinary one now and
// then, and leave it so: the native window, made before the window is shown, must carry it already.
TEST(Form1, ItsNativeWindowIsMadeFullScreenAtTheScreensGeometry) {
  TForm1 form(tarvosh::LaunchOptions{.count = 20});
  ASSERT_NE(form.windowHandle(), nullptr) << "made while the window is built";
  EXPECT_TRUE(form.windowHandle()->windowStates() & Qt::WindowFullScreen);
  EXPECT_EQ(form.windowHandle()->geometry(), QGuiApplication::primaryScreen()->geometry());
}

TEST(Form1, CoversTheScreenFramelessWithThePointerHiddenAndTheDesignsButtons) {
  auto form = shownForm(20);
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  EXPECT_EQ(form->geometry(), screen);
  EXPECT_TRUE(form->windowFlags() & Qt::FramelessWindowHint);
  EXPECT_TRUE(form->isFullScreen());
  EXPECT_EQ(form->objectName(), "Form1");
  EXPECT_EQ(form->windowTitle(), "Tarvosh");
  EXPECT_EQ(modelOf(*form).screenWidth(), screen.width());
  EXPECT_EQ(modelOf(*form).screenHeight(), screen.height());
  EXPECT_EQ(form->cursor().shape(), Qt::BlankCursor);

  const struct {
    QPushButton* button;
    const char* name;
    QString text;
    QRect place;
  } table[] = {{form->buttons().BitBtn1, "BitBtn1", QStringLiteral("&Пошли ВОН!"), QRect(896, 680, 99, 25)},
               {form->buttons().Button1, "Button1", QStringLiteral("Button1"), QRect(920, 616, 75, 25)},
               {form->buttons().Button2, "Button2", QStringLiteral("Button2"), QRect(920, 584, 75, 25)}};
  for (const auto& row : table) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(row.button->objectName(), row.name);
    EXPECT_EQ(row.button->text(), row.text);
    EXPECT_EQ(row.button->geometry(), row.place);
    EXPECT_EQ(row.button->font().pointSize(), 8);
    EXPECT_EQ(row.button->cursor().shape(), Qt::ArrowCursor);
    EXPECT_TRUE(row.button->isVisible());
  }
  // The style's picture for a No button, which is not its Cancel picture.
  // Compared at the icon's first own size: scaled copies of one picture differ with the icon's history.
  const auto glyph = [](const QIcon& icon) {
    return icon.availableSizes().isEmpty() ? QImage() : icon.pixmap(icon.availableSizes().constFirst()).toImage();
  };
  const QStyle* style = form->style();
  const QImage shown = glyph(form->buttons().BitBtn1->icon());
  EXPECT_FALSE(shown.isNull());
  EXPECT_EQ(shown, glyph(style->standardIcon(QStyle::SP_DialogNoButton)));
  EXPECT_NE(shown, glyph(style->standardIcon(QStyle::SP_DialogCancelButton)));
}

TEST(Form1, PaintsTheModelsWallAndFlushesOnlyWhatChanged) {
  FlushLog log;
  auto form = shownForm(0, &log);  // nothing moves on its own
  // A move to where the pointer already is gives no event, and an earlier test may have left it
  // anywhere: of two moves to different places at least the second one counts.
  for (const QPoint p : {QPoint(200, 200), QPoint(210, 210)}) QTest::mouseMove(form.get(), p);
  QTest::qWait(100);
  ASSERT_EQ(swatterPlace(*form), QPoint(185, 185));
  log.clear();
  const QPoint before = swatterPlace(*form);
  QTest::mouseMove(form.get(), QPoint(600, 400));
  QTest::qWait(100);
  const QRegion painted = log.shown;

  const QPoint after(575, 375);
  EXPECT_EQ(swatterPlace(*form), after) << "the swatter's point (25, 25) comes under the pointer";
  EXPECT_FALSE(painted.isEmpty());
  // Where the swatter showed and shows is flushed, and little else: not the whole wall. On the
  // clean wall the rest of its box is white before and after.
  const QRect ink = swatterInk(*form);
  EXPECT_TRUE((QRegion(ink.translated(before)) + ink.translated(after) - painted).isEmpty()) << rectsOf(painted);
  EXPECT_LT(areaOf(painted), 1280 * 800 / 10) << rectsOf(painted);

  const QImage shown = form->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QRect awayFromButtons(0, 0, 880, 800);
  EXPECT_EQ(shown.copy(awayFromButtons), modelOf(*form).wall().copy(awayFromButtons));
  EXPECT_EQ(shown.pixel(600, 400), modelOf(*form).wall().pixel(600, 400));
  EXPECT_NE(shown.pixel(600, 400), qRgb(255, 255, 255)) << "the swatter's mesh is under the pointer";
}

// The pacing itself is the presenter's, tested on an injected clock; here, on the real event loop,
// the moves of a fast pointer go out together, and the last one shows.
TEST(Form1, AFastPointersMovesGoOutTogetherAndTheLastOneShows) {
  FlushLog watch;
  auto form = shownForm(0, &watch);
  QTest::qWait(100);
  watch.clear();
  constexpr int moves = 150;
  for (int k = 0; k < moves; ++k) {  // a move every millisecond or so
    QTest::mouseMove(form->windowHandle(), QPoint(300 + 2 * k, 300));
    QTest::qWait(1);
  }
  QTest::qWait(50);
  ASSERT_GE(watch.times.size(), 2u);
  EXPECT_LT(watch.times.size(), std::size_t{moves / 2}) << "one flush a move";
  const QImage shown = form->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QRect awayFromButtons(0, 0, 880, 800);
  EXPECT_EQ(shown.copy(awayFromButtons), modelOf(*form).wall().copy(awayFromButtons)) << "the last move shows";
  EXPECT_EQ(swatterPlace(*form), QPoint(300 + 2 * (moves - 1) - 25, 275));
}

TEST(Form1, TheWallChangingUnderAButtonDoesNotRepaintIt) {
  FlushLog onForm;
  auto form = shownForm(0, &onForm);
  QTest::qWait(100);
  QPushButton* button1 = form->buttons().Button1;
  PaintWatch onButton(*button1);
  onForm.clear();
  // The swatter (its point 25, 25 under the pointer) passes over the three buttons and away again.
  for (const QPoint p : {QPoint(700, 560), QPoint(910, 560), QPoint(960, 560), QPoint(700, 300)}) {
    QTest::mouseMove(form->windowHandle(), p);  // through the window, as real input comes
    QTest::qWait(30);
    EXPECT_EQ(swatterPlace(*form), p - QPoint(25, 25));
  }
  EXPECT_TRUE(onButton.times.empty()) << "Button1 painted " << onButton.times.size() << " times";
  EXPECT_FALSE(onForm.shown.isEmpty());
  EXPECT_TRUE((onForm.shown & button1->geometry()).isEmpty()) << rectsOf(onForm.shown);
}

TEST(Form1, AButtonRepaintingItselfLeavesTheWallUnderItAlone) {
  auto form = shownForm(0);
  QTest::qWait(100);
  ASSERT_FALSE(modelOf(*form).repaintPending());
  PaintWatch onForm(*form);
  for (QPushButton* b : {form->buttons().BitBtn1, form->buttons().Button1, form->buttons().Button2}) b->repaint();
  QTest::qWait(30);
  EXPECT_TRUE(onForm.painted.isEmpty()) << rectsOf(onForm.painted);
  EXPECT_FALSE(modelOf(*form).repaintPending()) << "a button's repaint is no request to repaint the wall";
}

TEST(Form1, APressOnTheSwatterSwatsAndADoubleClickCountsAsAPress) {
  auto form = shownForm(0);
  const Swarm& swarm = swarmOf(*form);
  ASSERT_EQ(swarm.swatFrame, tarvosh::neverSwung) << "idle before the first swat";
  const QPoint onSwatter = swatterPlace(*form) + QPoint(2, 170);  // the white corner by the handle
  QTest::mousePress(form.get(), Qt::RightButton, {}, onSwatter);
  EXPECT_EQ(swarm.swatFrame, 0);
  QTest::mouseRelease(form.get(), Qt::RightButton, {}, onSwatter);
  ASSERT_TRUE(QTest::qWaitFor([&] { return swarm.swatFrame == tarvosh::swingDone; }, 2000))
      << "the swing plays on the ticks";

  QTest::mousePress(form.get(), Qt::LeftButton, {}, QPoint(700, 100));  // the bare wall
  QTest::mouseRelease(form.get(), Qt::LeftButton, {}, QPoint(700, 100));
  EXPECT_EQ(swarm.swatFrame, tarvosh::swingDone) << "a press on the bare wall does not swat";

  // The second half of a double click alone: press, release, then the double click and its release.
  QMouseEvent doubleClick(QEvent::MouseButtonDblClick, onSwatter, form->mapToGlobal(onSwatter), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(form.get(), &doubleClick);
  EXPECT_EQ(swarm.swatFrame, 0);
  QTest::mouseRelease(form.get(), Qt::LeftButton, {}, onSwatter);
}

TEST(Form1, TicksFlyTheMosquitoesAndButton1RunsTheBannerOnTimer2) {
  auto form = shownForm(5);
  const tarvosh::Sprite first = swarmOf(*form).sprite[1];
  const QPoint start(modelOf(*form).left(first), modelOf(*form).top(first));
  QTest::mouseClick(form->buttons().Button1, Qt::LeftButton);
  ASSERT_TRUE(modelOf(*form).visible(named::StaticText1));
  const int bannerStart = modelOf(*form).left(named::StaticText1);
  ASSERT_LT(bannerStart, 0) << "the banner comes in from the left";
  ASSERT_TRUE(QTest::qWaitFor([&] { return modelOf(*form).left(named::StaticText1) > bannerStart + 49; }, 2000));
  EXPECT_NE(QPoint(modelOf(*form).left(first), modelOf(*form).top(first)), start) << "mosquito 1 moved";
  EXPECT_TRUE(QTest::qWaitFor([&] { return !modelOf(*form).visible(named::StaticText1); }, 5000))
      << "the banner leaves the screen and Timer2 stops";
  EXPECT_FALSE(modelOf(*form).timerEnabled(Timer::Timer2));
}

// The swing picture cannot be read; the rest picture can.
class FailingSwingPicture : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(QFile::copy(TARVOSH_PICTURE_DIR "/hlopushka.bmp", folder.filePath("hlopushka.bmp")));
    form = shownForm(0, nullptr, folder.path().toStdString());
  }

  void swat() {
    const QPoint onSwatter = swatterPlace(*form) + QPoint(20, 20);
    // Through the window, as real input comes, so that a modal box holds it back.
    QTest::mousePress(form->windowHandle(), Qt::LeftButton, {}, onSwatter);
    QTest::mouseRelease(form->windowHandle(), Qt::LeftButton, {}, onSwatter);
  }

  QTemporaryDir folder;
  std::unique_ptr<TForm1> form;
};

TEST_F(FailingSwingPicture, ShowsExactlyOneBoxWhileTheTicksGoOn) {
  swat();
  ASSERT_TRUE(QTest::qWaitFor([&] { return form->failureBox() != nullptr; }, 2000));
  QMessageBox* box = form->failureBox();
  EXPECT_EQ(box->text(), folder.filePath("hlopushka2.bmp") + ": Cannot open file hlopushka2.bmp.");
  EXPECT_EQ(box->windowTitle(), "Tarvosh");
  EXPECT_EQ(box->icon(), QMessageBox::Critical);
  EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
  EXPECT_EQ(box->windowModality(), Qt::WindowModal);
  EXPECT_TRUE(QTest::qWaitFor([&] { return swarmOf(*form).swatFrame == tarvosh::swingDone; }, 2000))
      << "the ticks go on behind the box";

  const int swatFrame = swarmOf(*form).swatFrame;
  swat();  // the box holds the window's pointer
  EXPECT_EQ(swarmOf(*form).swatFrame, swatFrame);
  QTest::qWait(200);
  EXPECT_EQ(openBoxes(), 1);

  box->accept();
  QTest::qWait(50);
  swat();  // the swing picture fails again, with nothing loaded in between: no new box
  ASSERT_LT(swarmOf(*form).swatFrame, tarvosh::swingDone) << "the swing starts again";
  ASSERT_TRUE(QTest::qWaitFor([&] { return swarmOf(*form).swatFrame == tarvosh::swingDone; }, 2000));
  QTest::qWait(50);
  EXPECT_EQ(form->failureBox(), nullptr);
  EXPECT_EQ(openBoxes(), 0);
}

TEST_F(FailingSwingPicture, IsReportedAgainAfterALoadOfItWorked) {
  swat();
  ASSERT_TRUE(QTest::qWaitFor([&] { return form->failureBox() != nullptr; }, 2000));
  form->failureBox()->accept();
  ASSERT_TRUE(QFile::copy(TARVOSH_PICTURE_DIR "/hlopushka2.bmp", folder.filePath("hlopushka2.bmp")));
  QTest::qWait(50);
  swat();
  ASSERT_TRUE(QTest::qWaitFor([&] { return swarmOf(*form).swatFrame == tarvosh::swingDone; }, 2000));
  ASSERT_EQ(form->failureBox(), nullptr);
  ASSERT_TRUE(QFile::remove(folder.filePath("hlopushka2.bmp")));
  swat();
  ASSERT_TRUE(QTest::qWaitFor([&] { return form->failureBox() != nullptr; }, 2000));
  EXPECT_EQ(form->failureBox()->text(), folder.filePath("hlopushka2.bmp") + ": Cannot open file hlopushka2.bmp.");
}

// The launch's seed and picture folder reach the game the window plays.
TEST(Form1, StartsTheSameGameFromTheSameSeed) {
  const auto start = [](std::uint64_t seed) {
    const TForm1 form(tarvosh::LaunchOptions{.count = 6, .seed = seed});
    const Swarm& swarm = swarmOf(form);
    return std::vector<std::uint8_t>{swarm.stepX.begin(), swarm.stepX.end()};
  };
  EXPECT_EQ(start(42), start(42));
  EXPECT_NE(start(42), start(43));
}

TEST(Form1, ReadsThePicturesFromTheLaunchsFolderAndNamesABrokenOneFromThere) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  ASSERT_TRUE(QFile::copy(TARVOSH_PICTURE_DIR "/hlopushka.bmp", folder.filePath("hlopushka.bmp")));
  QFile broken(folder.filePath("hlopushka2.bmp"));
  ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
  broken.write("BM not a bitmap");
  broken.close();
  TForm1 form(tarvosh::LaunchOptions{.count = 0, .pictures = folder.path().toStdString()});
  form.showCoveringScreen();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  const QPoint onSwatter = swatterPlace(form) + QPoint(20, 20);
  QTest::mousePress(form.windowHandle(), Qt::LeftButton, {}, onSwatter);
  QTest::mouseRelease(form.windowHandle(), Qt::LeftButton, {}, onSwatter);
  ASSERT_TRUE(QTest::qWaitFor([&] { return form.failureBox() != nullptr; }, 2000));
  EXPECT_EQ(form.failureBox()->text(), folder.filePath("hlopushka2.bmp") + ": Bitmap image is not valid.");
}

// Run with two device pixels per logical pixel (see the CMakeLists).
TEST(HiDpi, PlaysInLogicalPixelsAndScalesTheWallUpCrisply) {
  auto form = shownForm(0);
  const qreal ratio = form->devicePixelRatioF();
  if (ratio <= 1.0) GTEST_SKIP() << "needs a screen with a device pixel ratio above 1 (offscreen-hidpi.json)";
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  EXPECT_EQ(modelOf(*form).screenWidth(), screen.width());
  EXPECT_EQ(modelOf(*form).screenHeight(), screen.height());

  const QImage shown = form->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const int k = qRound(ratio);
  ASSERT_EQ(shown.width(), screen.width() * k);
  const QImage& wall = modelOf(*form).wall();
  const QRect swatter(swatterPlace(*form), QSize(45, 180));
  int mismatches = 0;
  for (int y = swatter.top(); y <= swatter.bottom(); ++y) {
    for (int x = swatter.left(); x <= swatter.right(); ++x) {
      for (int dy = 0; dy < k; ++dy) {
        for (int dx = 0; dx < k; ++dx) mismatches += shown.pixel(x * k + dx, y * k + dy) != wall.pixel(x, y);
      }
    }
  }
  EXPECT_EQ(mismatches, 0) << "every logical pixel shows as a block of its own colour";
}

}  // namespace
