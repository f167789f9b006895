// Rectangle tests inlined for the repaint's inner loops (QRect's own are out of line).
#pragma once

#include <QRect>
#include <algorithm>

namespace tarvosh::window {

inline QRect meet(const QRect& a, const QRect& b) {
  const int left = std::max(a.left(), b.left());
  const int top = std::max(a.top(), b.top());
  const int right = std::min(a.right(), b.right());
  const int bottom = std::min(a.bottom(), b.bottom());
  if (left > right || top > bottom) return {};
  return QRect(QPoint(left, top), QPoint(right, bottom));
}

// The box around both; inline, unlike QRect's own. Neither may be empty.
inline QRect boxAround(const QRect& a, const QRect& b) {
  return QRect(QPoint(std::min(a.left(), b.left()), std::min(a.top(), b.top())),
               QPoint(std::max(a.right(), b.right()), std::max(a.bottom(), b.bottom())));
}

// The same where an empty one adds nothing.
inline QRect unite(const QRect& a, const QRect& b) {
  if (a.isEmpty()) return b;
  return b.isEmpty() ? a : boxAround(a, b);
}

inline bool overlaps(const QRect& a, const QRect& b) {
  return a.left() <= b.right() && b.left() <= a.right() && a.top() <= b.bottom() &&
         b.top() <= a.bottom();
}

inline bool inside(const QRect& inner, const QRect& outer) {
  return outer.left() <= inner.left() && inner.right() <= outer.right() &&
         outer.top() <= inner.top() && inner.bottom() <= outer.bottom();
}

}  // namespace tarvosh::window
