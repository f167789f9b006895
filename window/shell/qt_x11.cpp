/*
 * Borrows the X connection Qt holds, which callers must not close, and turns names into atoms with
 * a blocking round trip to the server.
 */
#include "window/shell/qt_x11.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

#include <cstdint>

#include "window/shell/xcb_reply.h"

namespace tarvosh::shell {

xcb_connection_t* qtX11Connection() {
#if QT_CONFIG(xcb)
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 ? x11->connection() : nullptr;
#else
  return nullptr;
#endif
}

xcb_atom_t internAtom(xcb_connection_t* c, std::string_view name, bool onlyIfExists) {
  // The length goes along with the name, so the view needs no terminating zero.
  const auto reply = owned(xcb_intern_atom_reply(
      c, xcb_intern_atom(c, onlyIfExists ? 1 : 0, static_cast<std::uint16_t>(name.size()), name.data()), nullptr));
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

}  // namespace tarvosh::shell
