// What a component draws, kept as runs of opaque and part-transparent pixels for fast repaints.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <cstdint>
#include <vector>

#include "window/model/wall_pixels.h"

namespace tarvosh::window {

// Transparent pixels are skipped, opaque runs copied and only part-transparent ones blended:
// a masked icon redraws at the speed of a copy.
class Face {
 public:
  Face() = default;
  explicit Face(const QImage& image);  // any format; drawn as premultiplied ARGB

  QSize size() const { return size_; }
  bool isNull() const { return image_.isNull(); }
  // Draws the face with its top-left corner at `at`, only inside `area` (which lies on the wall).
  void draw(const WallPixels& wall, QPoint at, const QRect& area) const;
  // What filling `area` with white and then drawing the face only inside `part` (which lies in
  // `area` and in the face) gives, in one pass over the rows: white, the face over white, white.
  // A wall row is a page of its own, so each row is touched once.
  void drawOnWhite(const WallPixels& wall, QPoint at, const QRect& area, const QRect& part) const;

 private:
  struct Run {
    std::int32_t x = 0;
    std::int32_t length = 0;
    bool opaque = true;
  };
  // Row y of the face, columns x0..x1-1, onto the wall's row with the face's column 0 at offset.
  void drawRow(QRgb* wallRow, int offset, const QRgb* from, int y, int x0, int x1) const;
  QImage image_;                     // Format_ARGB32_Premultiplied
  QSize size_{0, 0};                 // image_'s, asked for at every repaint: QImage's is out of line
  QImage onWhite_;                   // the face over white, Format_RGB32
  std::vector<Run> runs_;            // row by row
  std::vector<std::uint32_t> rows_;  // rows_[y] .. rows_[y + 1]: the runs of row y
};

// Fills `area` (which lies on the wall) with white.
void fillWhite(const WallPixels& wall, const QRect& area);

}  // namespace tarvosh::window
