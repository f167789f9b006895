// The focus given on Qt's own X connection, once the window is viewable, else the request would fail.
#include "window/shell/keyboard_focus.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QWindow>
#include <xcb/xcb.h>

#include "window/shell/qt_x11.h"
#include "window/shell/xcb_reply.h"

namespace tarvosh::shell {

namespace {


constexpr char wmCheck[] = "_NET_SUPPORTING_WM_CHECK";

// A window manager that follows the standard names its window on the root window.
bool windowManagerRuns(xcb_connection_t* c, xcb_window_t root) {
  const xcb_atom_t atom = internAtom(c, wmCheck, true);
  if (atom == XCB_ATOM_NONE) return false;
  const auto property = owned(xcb_get_property_reply(
      c, xcb_get_property(c, 0, root, atom, XCB_ATOM_WINDOW, 0, 1), nullptr));
  return property && xcb_get_property_value_length(property.get()) >= 4;
}

void focusNow(xcb_connection_t* c, const QWidget& window) {
  xcb_set_input_focus(c, XCB_INPUT_FOCUS_PARENT, static_cast<xcb_window_t>(window.winId()), XCB_CURRENT_TIME);
  xcb_flush(c);
}

// Waits for the first expose of the window's native window: by then the server has mapped it.
class FocusWhenExposed final : public QObject {
 public:
  FocusWhenExposed(QWidget& widget, xcb_connection_t* c) : QObject(&widget), widget_(&widget), connection_(c) {
    widget.windowHandle()->installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* window = qobject_cast<QWindow*>(watched);
    if (event->type() == QEvent::Expose && window && window->isExposed() && widget_) {
      window->removeEventFilter(this);
      focusNow(connection_, *widget_);
      deleteLater();
    }
    return false;
  }

 private:
  QPointer<QWidget> widget_;
  xcb_connection_t* connection_;
};

// Puts the keyboard back on the box each time the server says the blocked window has it.
class FocusBack final : public QObject, public QAbstractNativeEventFilter {
 public:
  FocusBack(QWidget& box, xcb_window_t blocked, xcb_connection_t* c)
      : QObject(&box), box_(&box), blocked_(blocked), connection_(c) {
    QCoreApplication::instance()->installNativeEventFilter(this);
  }
  ~FocusBack() override { QCoreApplication::instance()->removeNativeEventFilter(this); }
  FocusBack(const FocusBack&) = delete;
  FocusBack& operator=(const FocusBack&) = delete;

  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_FOCUS_IN) return false;
    const auto* focusIn = reinterpret_cast<const xcb_focus_in_event_t*>(event);
    if (focusIn->event == blocked_ && focusIn->detail != XCB_NOTIFY_DETAIL_POINTER && box_ && box_->isVisible())
      focusNow(connection_, *box_);
    return false;  // Qt still handles it as ever
  }

 private:
  QPointer<QWidget> box_;
  xcb_window_t blocked_;
  xcb_connection_t* connection_;
};

// Qt's X connection where no window manager hands the keyboard out, else none.
xcb_connection_t* connectionWithoutWindowManager() {
  xcb_connection_t* c = qtX11Connection();
  if (!c) return nullptr;
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
  return screen && !windowManagerRuns(c, screen->root) ? c : nullptr;
}

}  // namespace

void keepKeyboardFrom(QWidget& box, const QWidget& blocked) {
  if (xcb_connection_t* c = connectionWithoutWindowManager())
    new FocusBack(box, static_cast<xcb_window_t>(blocked.winId()), c);
}

void giveKeyboardFocus(QWidget& window) {
  xcb_connection_t* c = connectionWithoutWindowManager();
  if (!c) return;
  window.winId();  // makes the native window and its QWindow
  if (window.windowHandle()->isExposed()) {
    focusNow(c, window);
    return;
  }
  new FocusWhenExposed(window, c);
}

}  // namespace tarvosh::shell
