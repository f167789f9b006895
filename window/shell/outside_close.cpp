// Watches the X server's events for the destruction of a window's native window.
#include "window/shell/outside_close.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QPointer>
#include <QTimer>
#include <xcb/xcb.h>

namespace tarvosh::shell {

namespace {

class DestroyedOutside final : public QObject, public QAbstractNativeEventFilter {
 public:
  explicit DestroyedOutside(QWidget& window) : QObject(&window), window_(&window) {
    QCoreApplication::instance()->installNativeEventFilter(this);
  }
  ~DestroyedOutside() override { QCoreApplication::instance()->removeNativeEventFilter(this); }

  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type != "xcb_generic_event_t" || !window_) return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_DESTROY_NOTIFY) return false;
    const auto* destroyed = static_cast<const xcb_destroy_notify_event_t*>(message);
    if (window_->internalWinId() == 0 || destroyed->window != window_->internalWinId()) return false;
    // Not from inside the event dispatch: closing may start a nested event loop's end.
    QTimer::singleShot(0, window_, [w = window_] {
      if (w) w->close();
    });
    return false;
  }

 private:
  QPointer<QWidget> window_;
};

}  // namespace

void closeWhenDestroyedOutside(QWidget& window) { new DestroyedOutside(window); }

}  // namespace tarvosh::shell
