// The portable path to the screen: the changed rectangles are painted into Qt's backing store.
#pragma once

#include "window/shell/wall_sink.h"

namespace tarvosh::shell {

// Qt flushes what was painted, on every platform; paintWall() copies the rows in.
class BackingStoreSink final : public WallSink {
 public:
  explicit BackingStoreSink(QWidget& form) : form_(form) {}
  QRegion show(const std::vector<QRect>& rects) override;
  std::string_view name() const override { return "backing-store"; }

 private:
  QWidget& form_;
};

}  // namespace tarvosh::shell
