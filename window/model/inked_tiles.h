// Which 8 x 8 tiles of the wall hold pixels that something besides the repaint wrote since a
// repaint last covered them whole.
#pragma once

#include <QRect>
#include <QSize>
#include <cstdint>
#include <vector>

#include "window/model/dirty_tiles.h"

namespace tarvosh::window {

// Outside these tiles every pixel shows what a repaint would paint there, so a sprite's change
// need not repaint where its picture is transparent. The pen's writes come in from the change
// list's tiles a few hundred words at a time, not a bit per pixel; the tiles are laid out as there.
class InkedTiles {
 public:
  void resize(QSize wall);  // every tile clean
  void add(const DirtyTiles& written);  // of the same wall
  void add(const QRect& r);             // r lies on the wall
  bool empty() const { return !inked_; }
  // Whether an inked tile meets r (which lies on the wall, or is empty).
  bool meets(const QRect& r) const;
  // The tiles that r (on the wall) covers whole are clean: a repaint has just painted r. Inline:
  // a round paints a few hundred areas on a wall that is nearly always clean.
  void repainted(const QRect& r) {
    if (inked_) clean(r);
  }
  // After a repaint's areas: notes whether any tile is still inked, so clean walls skip every look.
  void recount();

 private:
  // The tiles r meets, as first..last tile rows and columns.
  struct TileSpan {
    int firstRow, lastRow, firstColumn, lastColumn;
  };
  static TileSpan tilesMeeting(const QRect& r);
  void clean(const QRect& r);
  TileSpan tilesCovered(const QRect& r) const;
  std::uint64_t* row(int tileRow) { return words_.data() + static_cast<std::size_t>(tileRow) * wordsPerRow_; }
  const std::uint64_t* row(int tileRow) const {
    return words_.data() + static_cast<std::size_t>(tileRow) * wordsPerRow_;
  }

  QSize wall_;
  std::size_t wordsPerRow_ = 0;
  std::vector<std::uint64_t> words_;
  bool inked_ = false;
};

}  // namespace tarvosh::window
