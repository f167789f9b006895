// A rectangle with holes cut out of it, as the rectangles that are left.
#pragma once

#include <QRect>
#include <span>
#include <vector>

namespace tarvosh::shell {

// Appends to `out` rectangles that together cover exactly the part of `r` outside every hole,
// without overlapping one another: the bands above and below a hole, then its sides.
void cutOut(const QRect& r, std::span<const QRect> holes, std::vector<QRect>& out);

}  // namespace tarvosh::shell
