// What a component draws, kept as runs of opaque and part-transparent pixels for fast repaints.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <cstdint>
#include <span>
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
  // The box around the pixels that are not transparent, in the face's own coordinates; empty when
  // every pixel is. Outside it the face draws nothing.
  QRect inkBox() const { return inkBox_; }
  // Draws the face with its top-left corner at `at`, only inside `area` (which lies on the wall).
  void draw(const WallPixels& wall, QPoint at, const QRect& area) const;
  // What filling `area` with white and then drawing the face only inside `part` (which lies in
  // `area` and in the face) gives, in one pass over the rows: white, the face over white, white.
  // A wall row is a page of its own, so each row is touched once.
  void drawOnWhite(const WallPixels& wall, QPoint at, const QRect& area, const QRect& part) const;

  // White columns kept on either side of the face over white: a sprite's repaint area reaches
  // a step beyond its face, and such a row is then a single copy.
  static constexpr int whiteMargin = 32;

 private:
  struct Run {
    std::int32_t x = 0;
    std::int32_t length = 0;
    bool opaque = true;
  };
  // The columns [left, right) of a face row that hold every pixel of it that is not transparent.
  struct RowInk {
    std::int32_t left = 0;
    std::int32_t right = 0;
    bool partial = false;  // some of them are part-transparent
  };
  static RowInk inkOf(std::span<const Run> row);  // of one row's runs
  // Row y of the face, columns x0..x1-1, onto the wall's row with the face's column 0 at offset.
  void drawRow(QRgb* wallRow, int offset, const QRgb* from, int y, int x0, int x1) const;
  // Face row y over white from face column x0 on, whiteMargin columns before it at most.
  const QRgb* onWhiteRow(int y, int x0) const {
    return onWhiteBits_ + y * onWhiteStride_ + whiteMargin + x0;
  }
  // The face over white in `part`, white in the rest of `area`, three pieces a row.
  void drawPiecesOnWhite(const WallPixels& wall, QPoint at, const QRect& area, const QRect& part) const;
  // QImage's accessors are out of line, and the repaint draws faces a few rows each: the sizes
  // and the rows' memory are read once here. Copies of the images share it, never written.
  QImage image_;                     // Format_ARGB32_Premultiplied
  QSize size_{0, 0};
  const QRgb* bits_ = nullptr;       // image_'s
  std::ptrdiff_t stride_ = 0;        // in pixels
  QImage onWhite_;                   // the face over white between white margins, Format_RGB32
  const QRgb* onWhiteBits_ = nullptr;
  std::ptrdiff_t onWhiteStride_ = 0;
  std::vector<Run> runs_;            // row by row
  std::vector<std::uint32_t> rows_;  // rows_[y] .. rows_[y + 1]: the runs of row y
  std::vector<RowInk> ink_;          // by row
  QRect inkBox_;
};

// Fills `area` (which lies on the wall) with white.
void fillWhite(const WallPixels& wall, const QRect& area);

}  // namespace tarvosh::window
