// Picks the path to the screen once, at start.
#include "window/shell/wall_sink.h"

#include <QGuiApplication>

#include "window/shell/backing_store_sink.h"
#if TARVOSH_XSHM
#include "window/shell/x11_shm_sink.h"
#endif

namespace tarvosh::shell {

std::unique_ptr<WallSink> makeWallSink(QWidget& form, QSize wall) {
#if TARVOSH_XSHM
  // An empty TARVOSH_NO_XSHM counts as unset; any other value, even 0, rules the shared-memory
  // path out.
  if (QGuiApplication::platformName() == QLatin1String("xcb") && qEnvironmentVariableIsEmpty("TARVOSH_NO_XSHM") &&
      form.devicePixelRatio() == 1.0) {
    // A null result falls through to the backing store, so the caller gets a sink either way.
    if (auto sink = X11ShmSink::create(form, wall)) return sink;
  }
#else
  (void)wall;
#endif
  return std::make_unique<BackingStoreSink>(form);
}

}  // namespace tarvosh::shell
