// The hint is a plain window property; Qt has no call for it, so it goes on Qt's own X connection.
#include "window/shell/bypass_compositor.h"

#include <cstdint>

#include "window/shell/qt_x11.h"

namespace tarvosh::shell {

bool askToBypassCompositor(QWidget& window) {
  xcb_connection_t* c = qtX11Connection();
  if (!c) return false;
  const xcb_atom_t atom = internAtom(c, "_NET_WM_BYPASS_COMPOSITOR");
  if (atom == XCB_ATOM_NONE) return false;
  const std::uint32_t bypass = 1;  // 1: please bypass; 2 would ask to keep compositing
  xcb_change_property(c, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window.winId()), atom,
                      XCB_ATOM_CARDINAL, 32, 1, &bypass);
  xcb_flush(c);
  return true;
}

}  // namespace tarvosh::shell
