// The focus given on Qt's own X connection, once the window is viewable, else the request would fail.
#include "window/shell/keyboard_focus.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include "window/shell/xcb_reply.h"

namespace tarvosh::shell {

namespace {

xcb_connection_t* x11Connection() {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 ? x11->connection() : nullptr;
}

constexpr char wmCheck[] = "_NET_SUPPORTING_WM_CHECK";

// A window manager that follows the standard names its window on the root window.
bool windowManagerRuns(xcb_connection_t* c, xcb_window_t root) {
  const auto atom = owned(xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, sizeof wmCheck - 1, wmCheck), nullptr));
  if (!atom || atom->atom == XCB_ATOM_NONE) return false;
  const auto property = owned(xcb_get_property_reply(
      c, xcb_get_property(c, 0, root, atom->atom, XCB_ATOM_WINDOW, 0, 1), nullptr));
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

}  // namespace

void giveKeyboardFocus(QWidget& window) {
  xcb_connection_t* c = x11Connection();
  if (!c) return;
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
  if (!screen || windowManagerRuns(c, screen->root)) return;
  window.winId();  // makes the native window and its QWindow
  if (window.windowHandle()->isExposed()) {
    focusNow(c, window);
    return;
  }
  new FocusWhenExposed(window, c);
}

}  // namespace tarvosh::shell
