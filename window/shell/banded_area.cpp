// Spans merged per band as they come; the region handed out in the banded form QRegion keeps.
#include "window/shell/banded_area.h"

#include <algorithm>

namespace tarvosh::shell {

// Collects rectangles as merged column spans per band, then turns them into one region. resize
// comes first, since it allocates the bands that add indexes; take walks only bands first_ to
// last_ and empties them for the next round.
void BandedArea::resize(QSize wall) {
  wall_ = wall;
  bands_.assign(static_cast<std::size_t>((std::max(0, wall.height()) + bandHeight - 1) / bandHeight), {});
  first_ = 0;
  last_ = -1;
}

void BandedArea::insert(std::vector<Span>& spans, Span s) {
  // Touching spans merge too: 10..19 put into 0..9 and 20..29 leaves the single span 0..29.
  auto at = std::find_if(spans.begin(), spans.end(), [&](const Span& t) { return t.second + 1 >= s.first; });
  auto end = at;
  while (end != spans.end() && end->first <= s.second + 1) {
    s.first = std::min(s.first, end->first);
    s.second = std::max(s.second, end->second);
    ++end;
  }
  at = spans.erase(at, end);
  spans.insert(at, s);
}

void BandedArea::add(const QRect& r) {
  if (r.isEmpty()) return;
  const int top = r.top() / bandHeight;
  const int bottom = r.bottom() / bandHeight;
  for (int b = top; b <= bottom; ++b) insert(bands_[static_cast<std::size_t>(b)], {r.left(), r.right()});
  // Without this, the empty state's first_ of 0 would win the min below and take would walk from
  // band 0.
  if (empty()) first_ = top, last_ = bottom;
  first_ = std::min(first_, top);
  last_ = std::max(last_, bottom);
}

QRegion BandedArea::take() {
  rects_.clear();
  for (int b = first_; b <= last_; ++b) {
    auto& spans = bands_[static_cast<std::size_t>(b)];
    const int y = b * bandHeight;
    // The last band may be cut short: on a wall 100 high, band 6 starts at 96 and gets 4 rows.
    const int height = std::min(bandHeight, wall_.height() - y);
    for (const Span& s : spans) rects_.emplace_back(s.first, y, s.second - s.first + 1, height);
    spans.clear();
  }
  first_ = 0;
  last_ = -1;
  QRegion region;
  // setRects needs rectangles sorted by y, then x, with equal top and height within a band; the
  // loop above yields just that.
  region.setRects(rects_.data(), static_cast<int>(rects_.size()));
  return region;
}

}  // namespace tarvosh::shell
