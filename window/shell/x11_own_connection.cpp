// The game's own X connection, checked to reach Qt's server by a property only that server can show.
#include "window/shell/x11_own_connection.h"

#include <xcb/xcb.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <random>

#include "window/shell/qt_x11.h"
#include "window/shell/xcb_reply.h"

namespace tarvosh::shell {

namespace {

constexpr char propertyName[] = "_TARVOSH_SAME_SERVER";

// The window shows, on `own`, the random bytes Qt's connection has just set on it: $DISPLAY may
// name another server than the one Qt was told of (-display), with a window of the same number.
bool sameServer(xcb_connection_t* qt, xcb_connection_t* own, std::uint32_t window) {
  const xcb_atom_t atom = internAtom(qt, propertyName);
  if (atom == XCB_ATOM_NONE || internAtom(own, propertyName) != atom) return false;
  std::array<std::uint32_t, 4> nonce{};
  std::random_device random;
  for (auto& word : nonce) word = random();
  xcb_change_property(qt, XCB_PROP_MODE_REPLACE, window, atom, XCB_ATOM_INTEGER, 32, nonce.size(), nonce.data());
  waitForServer(qt);
  const auto seen = owned(xcb_get_property_reply(
      own, xcb_get_property(own, 0, window, atom, XCB_ATOM_INTEGER, 0, nonce.size()), nullptr));
  xcb_delete_property(qt, window, atom);
  xcb_flush(qt);
  return seen && seen->format == 32 && xcb_get_property_value_length(seen.get()) == sizeof nonce &&
         std::memcmp(xcb_get_property_value(seen.get()), nonce.data(), sizeof nonce) == 0;
}

}  // namespace

void waitForServer(xcb_connection_t* c) {
  std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
}

std::unique_ptr<X11OwnConnection> X11OwnConnection::open(xcb_connection_t* qt, std::uint32_t window) {
  xcb_connection_t* c = xcb_connect(nullptr, nullptr);
  std::unique_ptr<X11OwnConnection> own(new X11OwnConnection(c));
  if (xcb_connection_has_error(c) || !sameServer(qt, c, window)) return nullptr;
  return own;
}

X11OwnConnection::~X11OwnConnection() { xcb_disconnect(connection_); }

void X11OwnConnection::dropErrors() {
  while (xcb_generic_event_t* event = xcb_poll_for_queued_event(connection_)) std::free(event);
}

}  // namespace tarvosh::shell
