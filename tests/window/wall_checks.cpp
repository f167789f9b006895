// Helpers for the window model's pixel tests.
#include "wall_checks.h"

#include <QBuffer>
#include <QFile>
#include <gtest/gtest.h>

namespace tarvosh::window::testing {

// Leaves the model's pen at this colour, 1 pixel wide and solid, so a test that draws afterwards
// must set its own.
void markEverywhere(PlayModel& m, Rgb c) {
  m.setPenColor(c);
  m.setPenWidth(1);
  m.setPenStyle(PenStyle::solid);
  for (int y = 0; y < m.screenHeight(); ++y) {
    m.moveTo(0, y);
    m.lineTo(m.screenWidth(), y);  // the end point is left unset, and lies off the wall
  }
}

int countOtherThan(const QImage& wall, const QRect& r, QRgb background) {
  int n = 0;
  // QImage::pixel needs coordinates inside the image; a box wholly off the wall becomes empty here
  // and counts 0.
  const QRect clipped = r.intersected(wall.rect());
  for (int y = clipped.top(); y <= clipped.bottom(); ++y)
    for (int x = clipped.left(); x <= clipped.right(); ++x) n += wall.pixel(x, y) != background;
  return n;
}

QRect keyedInk(const QImage& picture) {
  const QRgb key = picture.pixel(0, picture.height() - 1);
  QRect ink;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x)
      if (picture.pixel(x, y) != key) ink |= QRect(x, y, 1, 1);
  // Still a null box if every pixel has the key colour; pixels at (2, 1) and (4, 3) alone give a 3
  // x 3 box at (2, 1).
  return ink;
}

PictureFolder::PictureFolder() { EXPECT_TRUE(dir_.isValid()); }

void PictureFolder::write(const std::string& name, const QByteArray& bytes) const {
  QFile file(dir_.filePath(QString::fromStdString(name)));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  // A failed ASSERT leaves only this function, so the calling test runs on.
  ASSERT_EQ(file.write(bytes), bytes.size());
}

void PictureFolder::writeImage(const std::string& name, const QImage& image, const char* format) const {
  ASSERT_TRUE(image.save(dir_.filePath(QString::fromStdString(name)), format));
}

QByteArray encoded(const QImage& image, const char* format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  // EXPECT, because gtest's ASSERT macros cannot be used in a function that returns a value.
  EXPECT_TRUE(image.save(&buffer, format));
  return bytes;
}

QImage plainImage(QSize size, Rgb fill, Rgb corner) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(argb(fill));
  // Set after the fill, which would overwrite it.
  image.setPixel(0, size.height() - 1, argb(corner));
  return image;
}

}  // namespace tarvosh::window::testing
