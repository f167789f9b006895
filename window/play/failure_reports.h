// Which failed picture loads the user is told about, and in what order.
#pragma once

#include <deque>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "window/model/load_error.h"

namespace tarvosh::window {

// A file's failure is reported once; the same file is reported again only after a later load of
// it has worked. So a file that fails on every tick opens one box, not one a tick.
class FailureReports {
 public:
  void loadWorked(std::string_view file);
  void loadFailed(const LoadError& error);

  bool waiting() const { return !waiting_.empty(); }
  // The oldest failure not yet shown, taken off the queue.
  std::optional<LoadError> next();

 private:
  std::set<std::string, std::less<>> reported_;  // failed and not loaded since
  std::deque<LoadError> waiting_;
};

}  // namespace tarvosh::window
