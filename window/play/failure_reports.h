// Which failed picture loads the user is told about, and in what order.
#pragma once

#include <deque>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "window/model/load_outcome.h"

namespace tarvosh::window {

// A file's failure is reported once; the same file is reported again only after a later load of
// it has worked. So a file that fails on every tick opens one box, not one a tick.
class FailureReports {
 public:
  void loadWorked(std::string_view file);
  void loadFailed(const LoadOutcome& failure);

  bool waiting() const { return !waiting_.empty(); }
  // The oldest failure not yet shown, taken off the queue.
  std::optional<LoadOutcome> next();

 private:
  std::set<std::string, std::less<>> reported_;  // failed and not loaded since
  std::deque<LoadOutcome> waiting_;
};

}  // namespace tarvosh::window
