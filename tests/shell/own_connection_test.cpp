// The game's own X connection: made only to the server that shows the window, and leaving nothing on it.
#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

#include "window/shell/x11_own_connection.h"
#include "window/shell/xcb_reply.h"

namespace tarvosh::shell {
namespace {

using Connection = std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)>;

// xcb_connect() never returns null; a failure shows only in xcb_connection_has_error(), so each
// test asks that first. The null arguments take the server from DISPLAY.
Connection connect() { return Connection(xcb_connect(nullptr, nullptr), &xcb_disconnect); }

// The window is never mapped. xcb only buffers the create request here; it goes out at a flush or
// when a reply is awaited on the same connection.
std::uint32_t makeWindow(xcb_connection_t* c) {
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
  const std::uint32_t window = xcb_generate_id(c);
  xcb_create_window(c, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 10, 10, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                    screen->root_visual, 0, nullptr);
  return window;
}

// Gives -1 when no reply comes, so a missing window can't pass for one with 0 properties.
int propertyCount(xcb_connection_t* c, std::uint32_t window) {
  const auto list = owned(xcb_list_properties_reply(c, xcb_list_properties(c, window), nullptr));
  return list ? xcb_list_properties_atoms_length(list.get()) : -1;
}

TEST(OwnConnection, ReachesTheServerThatShowsTheWindowAndLeavesNoPropertyOnIt) {
  const Connection qt = connect();
  ASSERT_FALSE(xcb_connection_has_error(qt.get()));
  const std::uint32_t window = makeWindow(qt.get());
  const int before = propertyCount(qt.get(), window);
  const auto own = X11OwnConnection::open(qt.get(), window);
  ASSERT_TRUE(own);
  // The window was made on the other connection, so getting its width of 10 back through this one
  // shows that both reach the same server.
  const auto geometry = owned(xcb_get_geometry_reply(own->get(), xcb_get_geometry(own->get(), window), nullptr));
  ASSERT_TRUE(geometry);
  EXPECT_EQ(geometry->width, 10);
  EXPECT_EQ(propertyCount(qt.get(), window), before);
}

// As on another server, where that window number shows nothing of ours.
TEST(OwnConnection, IsNotMadeForAWindowTheServerDoesNotShow) {
  const Connection qt = connect();
  ASSERT_FALSE(xcb_connection_has_error(qt.get()));
  const std::uint32_t window = makeWindow(qt.get());
  // DISPLAY still names a working server here, so the refusal has to come from the window being
  // gone.
  xcb_destroy_window(qt.get(), window);
  EXPECT_FALSE(X11OwnConnection::open(qt.get(), window));
}

TEST(OwnConnection, IsNotMadeWhenDisplayNamesNoServer) {
  const Connection qt = connect();
  ASSERT_FALSE(xcb_connection_has_error(qt.get()));
  const std::uint32_t window = makeWindow(qt.get());
  const char* display = std::getenv("DISPLAY");
  // Copied into a string because setenv() may invalidate the pointer getenv() returned.
  const std::optional<std::string> kept = display ? std::optional<std::string>(display) : std::nullopt;
  // A lone colon has no display number, so a new connection fails, while the one already open is
  // unaffected.
  setenv("DISPLAY", ":", 1);
  const auto own = X11OwnConnection::open(qt.get(), window);
  // Put back before the result is checked, because later tests in this process connect through
  // DISPLAY too.
  if (kept) setenv("DISPLAY", kept->c_str(), 1);
  EXPECT_FALSE(own);
}

}  // namespace
}  // namespace tarvosh::shell
