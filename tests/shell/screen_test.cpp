// Under Xvfb, what the screen shows is the wall: while mosquitoes fly, with blood, after an expose, after a box.
#include <gtest/gtest.h>

#include <QApplication>
#include <QBackingStore>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <xcb/xcb.h>

#include "window/play/play_insight.h"
#include "window/shell/form1.h"
#include "window/shell/wall_copy.h"

namespace {

namespace named = tarvosh::named;
using tarvosh::shell::TForm1;

const tarvosh::window::PlayModel& modelOf(const TForm1& form) { return insightInto(form.game()).model; }
const tarvosh::Swarm& swarmOf(const TForm1& form) { return insightInto(form.game()).swarm; }

// Differences between the screen and the wall outside the buttons, which are Qt's to draw.
struct Difference {
  long pixels = 0;
  QPoint first{-1, -1};
};

Difference differenceOutsideButtons(const QImage& screen, const QImage& wall, const std::vector<QRect>& buttons) {
  Difference d;
  for (int y = 0; y < wall.height(); ++y) {
    const auto* shown = reinterpret_cast<const QRgb*>(screen.constScanLine(y));
    const auto* drawn = reinterpret_cast<const QRgb*>(wall.constScanLine(y));
    for (int x = 0; x < wall.width(); ++x) {
      if (shown[x] == drawn[x]) continue;
      if (std::any_of(buttons.begin(), buttons.end(), [&](const QRect& b) { return b.contains(x, y); })) continue;
      if (d.pixels++ == 0) d.first = QPoint(x, y);
    }
  }
  return d;
}

struct Mapping {
  std::uintptr_t start = 0;
  std::uintptr_t end = 0;
  long residentKb = 0;
};

// The mapping of this process that holds `address`, with what of it is in memory.
std::optional<Mapping> mappingHolding(const void* address) {
  const auto at = reinterpret_cast<std::uintptr_t>(address);
  std::ifstream smaps("/proc/self/smaps");
  std::string line;
  bool inside = false;
  Mapping m;
  while (std::getline(smaps, line)) {
    std::uintptr_t start = 0, end = 0;
    char dash = 0;
    std::istringstream head(line);
    if (head >> std::hex >> start >> dash >> end && dash == '-') {
      inside = start <= at && at < end;
      if (inside) m = {start, end, 0};
    } else if (inside && line.rfind("Rss:", 0) == 0) {
      std::istringstream(line.substr(4)) >> m.residentKb;
      return m;
    }
  }
  return std::nullopt;
}

class ScreenShowsTheWall : public ::testing::Test {
 protected:
  virtual std::string pictures() { return TARVOSH_PICTURE_DIR; }

  void SetUp() override {
    // No error box over the wall unless a test asks for one with pictures of its own.
    form = std::make_unique<TForm1>(tarvosh::LaunchOptions{.count = 20, .pictures = pictures()});
    form->showCoveringScreen();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    const QByteArray expected = qgetenv("TARVOSH_EXPECT_WALL_PATH");
    if (!expected.isEmpty()) {
      ASSERT_EQ(form->wallPath(), expected.toStdString());
    }
    for (const QPushButton* b : {form->buttons().BitBtn1, form->buttons().Button1, form->buttons().Button2})
      buttons.push_back(b->geometry());
    QTest::qWait(200);
  }

  // Events are handled without a pause until all the wall shows has gone out, between two
  // ticks; then the screen is read at once: no event, and so no tick, comes in between, and the
  // server answers only after every request sent before.
  bool waitForTheWallOnScreen() {
    QElapsedTimer waited;
    waited.start();
    while (!form->wallOnScreen()) {
      if (waited.elapsed() > 3000) return false;
      QCoreApplication::processEvents();
    }
    return true;
  }

  // The root window as Qt reads it, or, where the test runs as an untrusted client, which may not
  // read it, on a connection of its own with the trusted cookie in TARVOSH_GRAB_XAUTHORITY.
  QImage grabScreen() const {
    const QByteArray trusted = qgetenv("TARVOSH_GRAB_XAUTHORITY");
    if (trusted.isEmpty()) return form->screen()->grabWindow(0).toImage();
    const QByteArray own = qgetenv("XAUTHORITY");
    qputenv("XAUTHORITY", trusted);  // libxcb reads it as it connects
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    qputenv("XAUTHORITY", own);
    QImage image;
    const xcb_screen_t* root = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    if (!xcb_connection_has_error(c) && root) {
      xcb_get_image_reply_t* reply = xcb_get_image_reply(
          c, xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, root->root, 0, 0, root->width_in_pixels, root->height_in_pixels, ~0U),
          nullptr);
      if (reply && xcb_get_image_data_length(reply) >= root->width_in_pixels * root->height_in_pixels * 4) {
        image = QImage(xcb_get_image_data(reply), root->width_in_pixels, root->height_in_pixels, QImage::Format_RGB32).copy();
      }
      std::free(reply);
    }
    xcb_disconnect(c);
    return image;
  }

  Difference screenAgainstWall() {
    const QImage screen = grabScreen().convertToFormat(QImage::Format_RGB32);
    const QImage& wall = modelOf(*form).wall();
    if (screen.size() != wall.size()) return {wall.width() * long{wall.height()}, QPoint(0, 0)};
    return differenceOutsideButtons(screen, wall, buttons);
  }

  // A window that went away leaves its pixels until the server's expose has come round, which
  // on a busy machine may take a while: the screen gets a few chances to catch up, while a
  // fault in the copy shows at every one.
  void expectTheScreenShowsTheWall(const char* when) {
    Difference d;
    for (int chance = 0; chance < 10; ++chance) {
      if (chance > 0) QTest::qWait(100);
      ASSERT_TRUE(waitForTheWallOnScreen()) << when;
      d = screenAgainstWall();
      if (d.pixels == 0) return;
    }
    ADD_FAILURE() << d.pixels << " pixels differ " << when << ", on the " << form->wallPath()
                  << " path: first at " << d.first.x() << "," << d.first.y();
  }

  void send(QEvent::Type type, QPoint at, Qt::MouseButton button = Qt::NoButton) {
    QMouseEvent event(type, at, form->mapToGlobal(at), button, type == QEvent::MouseButtonPress ? button : Qt::NoButton,
                      Qt::NoModifier);
    QApplication::sendEvent(form.get(), &event);
  }

  // Brings the swatter over a mosquito's top-left corner, the pointer above the mosquito, and
  // presses, all in one go so that nothing flies off meanwhile.
  bool swatAMosquito() {
    const auto& m = modelOf(*form);
    for (int n = 1; n <= swarmOf(*form).mosquitoCount; ++n) {
      const tarvosh::Sprite s = swarmOf(*form).sprite[n];
      const QPoint pointer(m.left(s) + 10, m.top(s) - 20);
      if (!QRect(0, 0, 870, 560).contains(pointer)) continue;  // on the wall, clear of the buttons
      send(QEvent::MouseMove, pointer);
      if (!m.componentAt(pointer.x(), pointer.y()).isSwatter()) continue;
      send(QEvent::MouseButtonPress, pointer, Qt::RightButton);
      send(QEvent::MouseButtonRelease, pointer, Qt::RightButton);
      if (swarmOf(*form).swatFrame == 0) return true;
    }
    return false;
  }

  int bloodOnTheWall() const {
    const QImage& wall = modelOf(*form).wall();
    int red = 0;
    for (int y = 0; y < wall.height(); ++y)
      for (int x = 0; x < wall.width(); ++x) {
        const QRgb p = wall.pixel(x, y);
        red += qRed(p) >= 161 && qGreen(p) == 0 && qBlue(p) == 0;
      }
    return red;
  }

  // Maps a black window over part of the wall and takes it away again, after the mosquitoes under it moved.
  void coverAndUncover() {
    QWidget cover;
    cover.setWindowFlag(Qt::FramelessWindowHint);
    cover.setAutoFillBackground(true);
    QPalette black = cover.palette();
    black.setColor(QPalette::Window, Qt::black);
    cover.setPalette(black);
    cover.setGeometry(100, 150, 500, 400);
    cover.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&cover));
    QTest::qWait(300);
    cover.hide();
    QTest::qWait(200);  // the server's expose arrives
  }

  std::unique_ptr<TForm1> form;
  std::vector<QRect> buttons;
};

// The buttons too stay as they were, though the swatter and the mosquitoes pass under them.
TEST_F(ScreenShowsTheWall, WhileTheMosquitoesFlyAndTheSwatterMoves) {
  expectTheScreenShowsTheWall("after the first flushes");
  const QRect buttonArea = buttons[0] | buttons[1] | buttons[2];
  const QImage buttonsBefore = grabScreen().copy(buttonArea);
  for (const QPoint p : {QPoint(300, 300), QPoint(910, 570), QPoint(930, 650), QPoint(500, 100)}) {
    QTest::mouseMove(form->windowHandle(), p);
    QTest::qWait(50);
    expectTheScreenShowsTheWall("after a move of the swatter");
  }
  const QImage buttonsAfter = grabScreen().copy(buttonArea);
  for (const QRect& b : buttons) {
    const QRect inArea = b.translated(-buttonArea.topLeft());
    EXPECT_EQ(buttonsAfter.copy(inArea), buttonsBefore.copy(inArea)) << "the button at " << b.x() << "," << b.y();
  }
}

TEST_F(ScreenShowsTheWall, WithBloodOnIt) {
  bool swatted = false;
  for (int attempt = 0; attempt < 20 && !swatted; ++attempt) {
    swatted = swatAMosquito();
    if (!swatted) QTest::qWait(100);  // every mosquito under another or near the edges: let them fly on
  }
  ASSERT_TRUE(swatted);
  QTest::qWait(100);
  ASSERT_GT(bloodOnTheWall(), 100);
  expectTheScreenShowsTheWall("after a swat");
}

TEST_F(ScreenShowsTheWall, AfterAWindowWasMappedOverItAndUnmappedAgain) {
  coverAndUncover();
  expectTheScreenShowsTheWall("after the expose");
}

// On the X11 path the server puts the wall on a window Qt never paints: Qt's backing store is
// written only in the buttons' rows, at the start and after an expose, and the rest of it never
// comes into memory.
TEST_F(ScreenShowsTheWall, LeavesQtsBackingStoreToTheButtonsOnTheX11Path) {
  if (form->wallPath() != "x11-shm") GTEST_SKIP() << "the portable path paints the wall into the backing store";
  coverAndUncover();
  expectTheScreenShowsTheWall("after the expose");
  const QImage* store = tarvosh::shell::plainImage(form->backingStore()->paintDevice());
  ASSERT_NE(store, nullptr);
  const auto mapping = mappingHolding(store->constBits());
  ASSERT_TRUE(mapping);
  const auto storeBytes = static_cast<std::uintptr_t>(store->sizeInBytes());
  if (mapping->end - mapping->start > storeBytes + (1u << 20))
    GTEST_SKIP() << "the backing store shares its mapping with other memory, which says nothing of it";
  int top = store->height(), bottom = 0;
  for (const QRect& b : buttons) {
    top = std::min(top, b.top());
    bottom = std::max(bottom, b.bottom());
  }
  const long buttonRowsKb = (bottom - top + 1) * long{store->bytesPerLine()} / 1024 + 8;  // a page at either end
  EXPECT_LE(mapping->residentKb, buttonRowsKb) << "of a backing store of " << storeBytes / 1024 << " kB";
}

// Every picture but the swing's, so that only its box comes, once.
class ScreenWithoutTheSwingPicture : public ScreenShowsTheWall {
 protected:
  std::string pictures() override {
    for (const char* file : {"hlopushka.bmp", "killed.ico", "pyatno.bmp"})
      EXPECT_TRUE(QFile::copy(QStringLiteral(TARVOSH_PICTURE_DIR "/") + file, folder.filePath(file)));
    return folder.path().toStdString();
  }
  QTemporaryDir folder;
};

TEST_F(ScreenWithoutTheSwingPicture, ShowsTheWallAfterAnErrorBoxClosed) {
  const QPoint onSwatter(modelOf(*form).left(named::hlop) + 2, modelOf(*form).top(named::hlop) + 170);
  for (int attempt = 0; attempt < 20 && swarmOf(*form).swatFrame != 0; ++attempt) {
    send(QEvent::MouseButtonPress, onSwatter, Qt::RightButton);  // a mosquito over it swallows the press
    send(QEvent::MouseButtonRelease, onSwatter, Qt::RightButton);
    if (swarmOf(*form).swatFrame != 0) QTest::qWait(50);
  }
  ASSERT_TRUE(QTest::qWaitFor([&] { return form->failureBox() != nullptr; }, 2000));
  QMessageBox* box = form->failureBox();
  ASSERT_EQ(box->text(), folder.filePath("hlopushka2.bmp") + ": Cannot open file hlopushka2.bmp.");
  ASSERT_TRUE(QTest::qWaitForWindowExposed(box));
  QTest::qWait(300);
  box->accept();
  QTest::qWait(200);
  expectTheScreenShowsTheWall("after the box closed");
}

}  // namespace
