// Rectangles gathered into one region of fixed-height bands, built without QRegion's unions.
#pragma once

#include <QRect>
#include <QRegion>
#include <QSize>
#include <utility>
#include <vector>

namespace tarvosh::shell {

// Qt flushes a region as one image request per rectangle, each clipped to the whole region, so
// the server's work grows with the square of the rectangles' count; and a QRegion made by uniting
// scattered, overlapping boxes cuts them into many more bands and pieces than it was given, at a
// cost of its own. Here each band of rows holds the merged spans of the rectangles that meet it:
// one rectangle per span and band, a little taller than needed, built in one pass.
class BandedArea {
 public:
  static constexpr int bandHeight = 16;

  void resize(QSize wall);  // forgets everything added
  QSize size() const { return wall_; }
  void add(const QRect& r);  // r lies on the wall
  bool empty() const { return first_ > last_; }
  // Every rectangle added since the last take, covered by rectangles that do not overlap.
  QRegion take();

 private:
  using Span = std::pair<int, int>;  // first and last column
  static void insert(std::vector<Span>& spans, Span s);

  QSize wall_;
  std::vector<std::vector<Span>> bands_;  // sorted, neither overlapping nor touching
  int first_ = 0;                         // bands that may hold spans
  int last_ = -1;
  std::vector<QRect> rects_;  // kept to spare an allocation at every take
};

}  // namespace tarvosh::shell
