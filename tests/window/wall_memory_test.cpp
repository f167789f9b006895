// The wall in memory the host gives: drawn there in place, moved there whole, never written while read.
#include <gtest/gtest.h>

#include <QImage>
#include <vector>

#include "wall_checks.h"
#include "window/model/wall_memory.h"

namespace tarvosh::window::testing {
namespace {

// Memory as a display would hold it, with a row stride wider than the wall, counting its waits.
class SharedMemory final : public WallMemory {
 public:
  Block wallMemory(int width, int height) override {
    sizes.emplace_back(width, height);
    stride = width + 3;
    pixels.assign(static_cast<std::size_t>(stride) * height, 0xdeadbeef);  // not white: the model must fill
    return {reinterpret_cast<uchar*>(pixels.data()), stride * 4};
  }
  void sent() { startReading(); }
  QRgb at(int x, int y) const { return pixels[static_cast<std::size_t>(y * stride + x)]; }
  std::vector<QSize> sizes;
  std::vector<QRgb> pixels;
  int stride = 0;
  int waits = 0;

 private:
  void waitForReaders() override { ++waits; }
};

TEST(WallMemory, TheWallMovesInWholeAndIsDrawnThereInPlace) {
  PlayModel m(64, 48);
  m.setPixel(5, 6, pureRed);
  SharedMemory memory;
  m.setWallMemory(&memory);
  ASSERT_EQ(memory.sizes, std::vector<QSize>{QSize(64, 48)});
  EXPECT_EQ(memory.at(5, 6), argb(pureRed)) << "what was drawn before came along";
  EXPECT_EQ(memory.at(63, 47), whiteRgb);
  EXPECT_EQ(m.wall().constBits(), reinterpret_cast<const uchar*>(memory.pixels.data()));

  const QImage kept = m.wall();  // a host's copy must not move the wall out of the memory
  m.setPixel(7, 8, blue);
  m.setPenColor(green);
  m.moveTo(0, 20);
  m.lineTo(30, 20);
  EXPECT_EQ(memory.at(7, 8), argb(blue));
  EXPECT_EQ(memory.at(10, 20), argb(green));
  EXPECT_EQ(m.wall().constBits(), reinterpret_cast<const uchar*>(memory.pixels.data()));
  m.repaint();  // the design's swatter lies off this small wall; the first repaint whitens it all
  EXPECT_EQ(memory.at(7, 8), whiteRgb);

  m.setScreenSize(80, 60);
  EXPECT_EQ(memory.sizes.back(), QSize(80, 60));
  EXPECT_EQ(countOtherThan(m.wall(), m.wall().rect(), whiteRgb), 0) << "a new white wall";
  EXPECT_EQ(m.wall().constBits(), reinterpret_cast<const uchar*>(memory.pixels.data()));
}

// Every way of writing the wall waits for the display first, and only once per send.
TEST(WallMemory, NothingIsWrittenBeforeTheDisplayHasRead) {
  PictureFolder folder;
  folder.writeImage("stain.bmp", plainImage(QSize(6, 4), blue, blue), "BMP");
  PlayModel m(64, 48);
  m.setPictureFolder(folder.path());
  ASSERT_TRUE(m.loadBitmap("stain.bmp"));
  SharedMemory memory;
  m.setWallMemory(&memory);
  m.repaint();
  const struct {
    const char* name;
    void (*write)(PlayModel&);
  } writes[] = {
      {"setPixel", [](PlayModel& w) { w.setPixel(1, 1, pureRed); }},
      {"lineTo", [](PlayModel& w) { w.lineTo(20, 30); }},
      {"drawBitmap", [](PlayModel& w) { w.drawBitmap(10, 10); }},
      {"repaint", [](PlayModel& w) {
         w.invalidate(QRect(0, 0, 8, 8));
         w.repaint();
       }},
      {"setScreenSize", [](PlayModel& w) { w.setScreenSize(64, 48); }},
  };
  int waits = 0;
  for (const auto& write : writes) {
    SCOPED_TRACE(write.name);
    memory.sent();
    write.write(m);
    EXPECT_EQ(memory.waits, ++waits);
    write.write(m);
    EXPECT_EQ(memory.waits, waits) << "nothing sent since";
  }
}

}  // namespace
}  // namespace tarvosh::window::testing
