// Helpers for pixel tests on small walls: colours, marks drawn through the pen, picture files.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QTemporaryDir>
#include <string>

#include "window/model/label_face.h"
#include "window/model/play_model.h"

namespace tarvosh::window::testing {

inline QRgb argb(Rgb c) { return qRgb(c.r, c.g, c.b); }
inline constexpr QRgb whiteRgb = 0xffffffffu;
inline constexpr QRgb blackRgb = 0xff000000u;
inline constexpr Rgb black{0, 0, 0};
inline constexpr Rgb green{0, 160, 0};
inline constexpr Rgb blue{0, 0, 255};

inline QRgb pixelAt(const PlayModel& m, int x, int y) { return m.wall().pixel(x, y); }

// Covers the whole wall with 1-pixel marks of colour c, drawn through the pen.
void markEverywhere(PlayModel& m, Rgb c);

// Pixels of `wall` inside `r` whose colour is not `background`.
int countOtherThan(const QImage& wall, const QRect& r, QRgb background);

// The box around the pixels of a colour-keyed picture that are not its bottom-left colour: where it
// shows, so where a move of it on a clean wall repaints.
QRect keyedInk(const QImage& picture);

// A folder of picture files written by the test, removed with it.
class PictureFolder {
 public:
  PictureFolder();
  std::string path() const { return dir_.path().toStdString(); }
  void write(const std::string& name, const QByteArray& bytes) const;
  void writeImage(const std::string& name, const QImage& image, const char* format) const;

 private:
  QTemporaryDir dir_;
};

// The bytes of `image` saved in `format` ("BMP", "ICO").
QByteArray encoded(const QImage& image, const char* format);

// An opaque bitmap-like image of one colour, with `corner` in its bottom-left pixel.
QImage plainImage(QSize size, Rgb fill, Rgb corner);

}  // namespace tarvosh::window::testing
