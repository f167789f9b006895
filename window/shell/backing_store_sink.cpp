// The changed rectangles become one update of the widget.
#include "window/shell/backing_store_sink.h"

namespace tarvosh::shell {

QRegion BackingStoreSink::show(const std::vector<QRect>& rects) {
  QRegion area;
  for (const QRect& r : rects) area += r;
  form_.update(area);
  return area;
}

}  // namespace tarvosh::shell
