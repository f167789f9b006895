// The game's ticks stepped by a test instead of the kernel: each byte read on stdin is one expiry of every
// timer then running. Linked ahead of the shell library, it stands in for the kernel timer there.
#include <unistd.h>

#include <QCoreApplication>
#include <QPointer>
#include <algorithm>
#include <utility>
#include <vector>

#include "window/shell/kernel_ticks.h"

namespace tarvosh::shell {

namespace {

// The one reader of the steps, shared by the game's timers: two readers would each take some of the bytes.
class Steps final : public QObject {
 public:
  using Step = void (*)(KernelTicks&);

  Steps(int fd, Step step)
      : QObject(QCoreApplication::instance()), fd_(fd), step_(step), notifier_(fd, QSocketNotifier::Read) {
    connect(&notifier_, &QSocketNotifier::activated, this, &Steps::read);
  }

  void run(KernelTicks* ticks) {
    if (std::find(running_.begin(), running_.end(), ticks) == running_.end()) running_.push_back(ticks);
  }
  void halt(KernelTicks* ticks) { std::erase(running_, ticks); }

 private:
  void read() {
    char bytes[64];
    const ssize_t count = ::read(fd_, bytes, sizeof bytes);
    if (count <= 0) {  // the test closed its end: no more ticks
      notifier_.setEnabled(false);
      return;
    }
    for (ssize_t i = 0; i < count; ++i) stepOnce();
  }

  // A timer started during the step waits for the next one, as a timer started now would on a clock.
  void stepOnce() {
    const std::vector<KernelTicks*> due = running_;
    for (KernelTicks* ticks : due)
      if (std::find(running_.begin(), running_.end(), ticks) != running_.end()) step_(*ticks);
  }

  int fd_;
  Step step_;
  QSocketNotifier notifier_;
  std::vector<KernelTicks*> running_;
};

QPointer<Steps> steps;

}  // namespace

std::unique_ptr<KernelTicks> KernelTicks::create(std::function<void()> onTick) {
  return std::unique_ptr<KernelTicks>(new KernelTicks(STDIN_FILENO, std::move(onTick)));
}

// The notifier of its own stays without a socket: the shared reader above has the steps.
KernelTicks::KernelTicks(int fd, std::function<void()> onTick)
    : fd_(fd), notifier_(QSocketNotifier::Read), onTick_(std::move(onTick)) {
  if (!steps) steps = new Steps(fd_, [](KernelTicks& ticks) { ticks.expired(); });
}

KernelTicks::~KernelTicks() {
  if (steps) steps->halt(this);
}

void KernelTicks::start(Clock::time_point, Clock::duration) { steps->run(this); }

void KernelTicks::stop() { steps->halt(this); }

void KernelTicks::expired() { onTick_(); }

}  // namespace tarvosh::shell
