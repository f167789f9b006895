// The real swarm on a 1920 x 1080 model: 20 mosquitoes for 500 ticks and a swat (a PNG to look at), and 100 flying.
#include <gtest/gtest.h>

#include <algorithm>

#include "swarm/forwarding_port.h"
#include "swarm/seeding.h"
#include "swarm/swatting.h"
#include "swarm/tick.h"
#include "wall_checks.h"

namespace tarvosh::window::testing {
namespace {

// Where the swarm drew on the wall through the port: its lines (as their pen-wide bounding boxes),
// pixels and bitmaps.
class MarkAreas final : public ForwardingPort {
 public:
  explicit MarkAreas(Port& inner) : ForwardingPort(inner) {}
  void setPenWidth(int w) override {
    penWidth_ = w;
    ForwardingPort::setPenWidth(w);
  }
  void moveTo(int x, int y) override {
    pen_ = QPoint(x, y);
    ForwardingPort::moveTo(x, y);
  }
  void lineTo(int x, int y) override {
    const int half = penWidth_ / 2 + 1;
    area += QRect(pen_, QPoint(x, y)).normalized().adjusted(-half, -half, half, half);
    pen_ = QPoint(x, y);
    ForwardingPort::lineTo(x, y);
  }
  void setPixel(int x, int y, Rgb c) override {
    area += QRect(x, y, 1, 1);
    ForwardingPort::setPixel(x, y, c);
  }
  void drawBitmap(int x, int y) override {
    area += QRect(QPoint(x, y), bitmapSize_);
    ForwardingPort::drawBitmap(x, y);
  }
  QRegion area;

 private:
  QPoint pen_;
  int penWidth_ = 1;
  QSize bitmapSize_ = QImage(TARVOSH_PICTURE_DIR "/pyatno.bmp").size();  // the only bitmap the swarm draws
};

// The real swarm created with `count` mosquitoes on a full-size model that reads the built pictures.
struct SwarmOnWall {
  explicit SwarmOnWall(std::uint8_t count) {
    m.setPictureFolder(TARVOSH_PICTURE_DIR);
    swarm.mosquitoCount = count;
    FormCreate(swarm, field);
  }
  PlayModel m{1920, 1080};
  Generator random{20240611};
  Swarm swarm;
  MarkAreas marks{m};
  Field field{marks, random};
};

TEST(SwarmRun, TwentyMosquitoesFor500TicksLeaveTheWallWhiteButForThemAndTheirMarks) {
  SwarmOnWall run(20);
  auto& [m, random, swarm, marks, field] = run;
  EXPECT_TRUE(m.pointerHidden());
  m.repaint();
  for (int tick = 1; tick <= 500; ++tick) {
    if (tick == 100) {  // the swatter brought over mosquito 1's top-left corner, and a swat
      const Sprite first = swarm.sprite[1];
      m.setLeft(named::hlop, m.left(first) - 10);
      m.setTop(named::hlop, m.top(first) - 10);
      m.repaint();
      hlopMouseDown(swarm, field);
    }
    Timer1Timer(swarm, field);
    m.repaint();
  }
  EXPECT_TRUE(m.takeLoadErrors().empty());
  const QImage& wall = m.wall();
  ASSERT_TRUE(wall.save(TARVOSH_SNAPSHOT_DIR "/swarm-500-ticks.png"));

  int drawn = 0;
  for (int n = 1; n <= swarm.mosquitoCount; ++n) {
    const Sprite s = swarm.sprite[n];
    const QRect box(m.left(s), m.top(s), m.width(s), m.height(s));
    EXPECT_EQ(box.size(), QSize(32, 32)) << "mosquito " << n;
    drawn += countOtherThan(wall, box, whiteRgb) > 0;
  }
  EXPECT_GE(drawn, 18) << "every mosquito on the screen is drawn";
  int red = 0;
  for (int y = 0; y < 1080; ++y)
    for (int x = 0; x < 1920; ++x) red += qRed(wall.pixel(x, y)) > 150 && qGreen(wall.pixel(x, y)) < 60;
  EXPECT_GT(red, 200) << "the splash and the fall left blood on the wall";

  // Anything else would be a trail: a sprite left where it was, or drawn where it never was.
  QRegion shown = marks.area;
  for (Sprite s = 0; s < firstMosquitoSprite + swarm.mosquitoCount; ++s)
    if (m.visible(s)) shown += QRect(m.left(s), m.top(s), m.width(s), m.height(s));
  int strays = 0;
  for (int y = 0; y < 1080; ++y)
    for (int x = 0; x < 1920; ++x) strays += wall.pixel(x, y) != whiteRgb && !shown.contains(QPoint(x, y));
  EXPECT_EQ(strays, 0) << "non-white pixels away from every visible component and every mark";
  EXPECT_LT(countOtherThan(wall, wall.rect(), whiteRgb), 1920 * 1080 / 10)
      << "the wall is mostly white";
}

// The host flushes the change list rectangle by rectangle, one request each: for a hundred
// mosquitoes flying it must stay about one rectangle per mosquito, and still hold every pixel
// that changed.
TEST(SwarmRun, AHundredFlyingMosquitoesFlushAboutARectangleEachATick) {
  SwarmOnWall run(100);
  auto& [m, random, swarm, marks, field] = run;
  m.repaint();
  m.takeChangedRects();
  std::size_t most = 0;
  for (int tick = 1; tick <= 300; ++tick) {
    const QImage before = tick % 60 == 0 ? m.wall().copy() : QImage();
    Timer1Timer(swarm, field);
    m.repaint();
    const std::vector<QRect> rects = m.takeChangedRects();
    most = std::max(most, rects.size());
    if (before.isNull()) continue;
    QRegion changed;
    for (const QRect& r : rects) changed += r;
    for (int y = 0; y < 1080; ++y) {
      for (int x = 0; x < 1920; ++x) {
        if (before.pixel(x, y) != m.wall().pixel(x, y)) {
          ASSERT_TRUE(changed.contains(QPoint(x, y))) << x << "," << y << " at tick " << tick;
        }
      }
    }
  }
  EXPECT_TRUE(m.takeLoadErrors().empty());
  EXPECT_GT(most, 0u);
  EXPECT_LE(most, 130u);
}

}  // namespace
}  // namespace tarvosh::window::testing
