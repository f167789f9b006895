// Report-once bookkeeping for failed picture loads.
#include "window/play/failure_reports.h"

namespace tarvosh::window {

// A failure of this file already waiting stays queued and is still handed out.
void FailureReports::loadWorked(std::string_view file) {
  if (const auto it = reported_.find(file); it != reported_.end()) reported_.erase(it);
}

void FailureReports::loadFailed(const LoadOutcome& failure) {
  // One insert both tests and records: second is false when the name is already held.
  if (!reported_.insert(failure.file).second) return;
  waiting_.push_back(failure);
}

std::optional<LoadOutcome> FailureReports::next() {
  if (waiting_.empty()) return std::nullopt;
  // Copied out first, because pop_front() destroys the element.
  LoadOutcome first = waiting_.front();
  waiting_.pop_front();
  return first;
}

}  // namespace tarvosh::window
