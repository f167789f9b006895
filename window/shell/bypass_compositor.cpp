// The hint is a plain window property; Qt has no call for it, so it goes on Qt's own X connection.
#include "window/shell/bypass_compositor.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace tarvosh::shell {

bool askToBypassCompositor(QWidget& window) {
#if QT_CONFIG(xcb)
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* c = x11 ? x11->connection() : nullptr;
  if (!c) return false;
  static constexpr char name[] = "_NET_WM_BYPASS_COMPOSITOR";
  const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
      xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, sizeof name - 1, name), nullptr), &std::free);
  if (!atom) return false;
  const std::uint32_t bypass = 1;  // 1: please bypass; 2 would ask to keep compositing
  xcb_change_property(c, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window.winId()), atom->atom,
                      XCB_ATOM_CARDINAL, 32, 1, &bypass);
  xcb_flush(c);
  return true;
#else
  (void)window;
  return false;
#endif
}

}  // namespace tarvosh::shell
