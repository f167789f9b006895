// What the shell asks of Qt's X11 platform: its connection, and atoms by name.
#pragma once

#include <xcb/xcb.h>

#include <string_view>

namespace tarvosh::shell {

// Qt's own connection when it draws on an X server, else nullptr (Wayland, offscreen).
xcb_connection_t* qtX11Connection();

// The atom of that name; XCB_ATOM_NONE when the server fails, or when `onlyIfExists` and nobody has
// made it yet.
xcb_atom_t internAtom(xcb_connection_t* c, std::string_view name, bool onlyIfExists = false);

}  // namespace tarvosh::shell
