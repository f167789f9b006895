// A connection of the game's own to the X server Qt draws on, for the wall's image requests.
#pragma once

#include <cstdint>
#include <memory>

struct xcb_connection_t;

namespace tarvosh::shell {

// Qt's reader thread wakes for every reply on Qt's connection. The wall's requests and the reply
// that says the server has read them go on this one instead, which nobody but the thread that
// waits for that reply reads.
class X11OwnConnection {
 public:
  // nullptr unless a new connection reaches the very server on which `qt` shows `window`.
  static std::unique_ptr<X11OwnConnection> open(xcb_connection_t* qt, std::uint32_t window);
  X11OwnConnection(const X11OwnConnection&) = delete;
  X11OwnConnection& operator=(const X11OwnConnection&) = delete;
  ~X11OwnConnection();

  xcb_connection_t* get() const { return connection_; }
  // Drops the errors read so far (a window destroyed by another program, say): no one handles
  // them, and they would pile up.
  void dropErrors();

 private:
  explicit X11OwnConnection(xcb_connection_t* connection) : connection_(connection) {}

  xcb_connection_t* connection_ = nullptr;
};

// Qt's requests so far have been carried out: what the game sends on its own connection after
// this cannot overtake them.
void waitForServer(xcb_connection_t* c);

}  // namespace tarvosh::shell
