// The X11 path to the screen: the wall lives in a MIT-SHM segment that the X server reads in place.
#pragma once

#include <QPointer>
#include <QWidget>
#include <memory>

#include "window/shell/backing_store_sink.h"
#include "window/shell/wall_sink.h"
#include "window/shell/wall_window.h"
#include "window/shell/x11_own_connection.h"
#include "window/shell/x11_shared_segment.h"

struct xcb_connection_t;

namespace tarvosh::shell {

// Each flush sends one image request per rectangle, on a connection of the game's own where it can
// have one (see X11OwnConnection), else on Qt's, to a window of the sink's own under the buttons
// (see WallWindow), which also takes the areas the X server asks to have redrawn. Qt's backing store
// is left to the buttons. Where a later, larger wall could not be shared, that window is hidden and
// the wall goes through the form's backing store: after Qt painted there, the next flush waits until
// the server has carried out Qt's requests, so that a newer wall never goes under an older one.
//
// The model draws straight into the segment, so it must not write while the server may still be
// copying from it. After the image requests a request with a reply goes out; before the next write
// the sink waits for that reply, which comes once the server has done every request before it.
// That reply, rather than the completion event: Qt's reader thread takes every event off the
// connection, and a handler cannot wait for one without running the event loop. No second
// buffer: it would mean copying every changed pixel once more, the copy this path removes.
class X11ShmSink final : public WallSink, public window::WallMemory {
 public:
  // nullptr when the server or the window will not do (no MIT-SHM or not for this client, a remote
  // server, an unusual depth).
  static std::unique_ptr<X11ShmSink> create(QWidget& form, QSize wall);
  ~X11ShmSink() override;

  window::WallMemory* memory() override { return this; }
  QRegion show(const std::vector<QRect>& rects, const QImage& wall) override;
  void paintedByQt() override { qtPainted_ = true; }
  void onExposed(std::function<void(const QRegion&)> exposed) override;
  std::string_view name() const override { return "x11-shm"; }

  Block wallMemory(int width, int height) override;

 private:
  X11ShmSink(QWidget& form, xcb_connection_t* qt, std::unique_ptr<X11OwnConnection> own, std::uint32_t window,
             std::uint8_t depth);
  void afterQt();
  void drawOnOwnWindow();
  void whiteUntilPainted();
  bool attach(QSize size);
  void detach();
  void waitForReaders() override;

  QWidget& form_;
  xcb_connection_t* qt_ = nullptr;
  std::unique_ptr<X11OwnConnection> own_;  // before what lives on it
  xcb_connection_t* connection_ = nullptr;  // own_'s or Qt's
  bool qtPainted_ = false;
  QPointer<WallWindow> wallWindow_;  // a child of the form, deleted with the sink
  std::uint32_t window_ = 0;         // the form's until the sink's own window is there
  std::uint8_t depth_ = 0;
  ShmChannel channel_ = ShmChannel::none;
  std::uint32_t gc_ = 0;
  QSize size_;
  std::unique_ptr<SharedSegment> shared_;
  std::uint32_t segment_ = 0;  // 0: none attached; the wall then goes through fallback_
  uchar* bits_ = nullptr;
  std::unique_ptr<uchar[]> ownBits_;  // when a later segment could not be attached
  std::uint32_t readSequence_ = 0;    // the request whose reply says the server has read
  BackingStoreSink fallback_;
};

}  // namespace tarvosh::shell
