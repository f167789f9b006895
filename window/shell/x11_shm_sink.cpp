// MIT-SHM image requests from the wall's segment to the play window, on the game's own X connection or Qt's.
#include "window/shell/x11_shm_sink.h"

#include <xcb/shm.h>
#include <xcb/xcb.h>

#include <cstdlib>

#include "window/shell/qt_x11.h"
#include "window/shell/xcb_reply.h"

namespace tarvosh::shell {

namespace {

// The server stores pixels of this depth as the wall does: 32 bits, least significant byte first.
bool wallLikePixels(xcb_connection_t* c, std::uint8_t depth) {
  if (depth != 24 && depth != 32) return false;
  const xcb_setup_t* setup = xcb_get_setup(c);
  if (setup->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST) return false;
  for (auto f = xcb_setup_pixmap_formats_iterator(setup); f.rem; xcb_format_next(&f))
    if (f.data->depth == depth) return f.data->bits_per_pixel == 32 && f.data->scanline_pad <= 32;
  return false;
}

}  // namespace

std::unique_ptr<X11ShmSink> X11ShmSink::create(QWidget& form, QSize wall) {
  xcb_connection_t* c = qtX11Connection();
  if (!c || Q_BYTE_ORDER != Q_LITTLE_ENDIAN) return nullptr;
  const auto window = static_cast<std::uint32_t>(form.winId());
  const auto geometry = owned(xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr));
  if (!geometry || !wallLikePixels(c, geometry->depth)) return nullptr;
  std::unique_ptr<X11ShmSink> sink(new X11ShmSink(form, c, X11OwnConnection::open(c, window), window, geometry->depth));
  if (sink->channel_ == ShmChannel::none) return nullptr;  // absent, or refused to an untrusted client
  if (!sink->attach(wall)) return nullptr;  // a remote server, say
  sink->drawOnOwnWindow();
  return sink;
}

// Only once the path is sure: the window makes the buttons native windows too, which the portable
// path is better without.
void X11ShmSink::drawOnOwnWindow() {
  wallWindow_ = new WallWindow(form_);
  const auto window = static_cast<std::uint32_t>(wallWindow_->winId());
  const auto geometry = owned(xcb_get_geometry_reply(qt_, xcb_get_geometry(qt_, window), nullptr));
  if (!geometry || geometry->depth != depth_) {  // the image requests would not match it: the form's own then
    delete wallWindow_.data();
    return;
  }
  window_ = window;  // the reply came after Qt's request that made it, so the other connection finds it
  whiteUntilPainted();
}

// The server fills what a window shows before its client has drawn there with the window's
// background; Qt leaves none, and the screen would go on showing what was there before, black at
// the start or a window that has just gone. White is what the wall and the buttons' faces mostly are.
void X11ShmSink::whiteUntilPainted() {
  const std::uint32_t white = depth_ == 32 ? 0xffffffffu : 0x00ffffffu;
  for (const QWidget* w : form_.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (w->internalWinId())
      xcb_change_window_attributes(qt_, static_cast<xcb_window_t>(w->internalWinId()), XCB_CW_BACK_PIXEL, &white);
  xcb_flush(qt_);
}

void X11ShmSink::onExposed(std::function<void(const QRegion&)> exposed) {
  if (wallWindow_) wallWindow_->onExposed(std::move(exposed));
}

X11ShmSink::X11ShmSink(QWidget& form, xcb_connection_t* qt, std::unique_ptr<X11OwnConnection> own,
                       std::uint32_t window, std::uint8_t depth)
    : form_(form),
      qt_(qt),
      own_(std::move(own)),
      connection_(own_ ? own_->get() : qt),
      window_(window),
      depth_(depth),
      channel_(channelFor(shmOffer(connection_))),
      fallback_(form) {
  gc_ = xcb_generate_id(connection_);
  const std::uint32_t noExposures = 0;
  xcb_create_gc(connection_, gc_, window_, XCB_GC_GRAPHICS_EXPOSURES, &noExposures);
}

X11ShmSink::~X11ShmSink() {
  finishReading();
  detach();
  xcb_free_gc(connection_, gc_);
  xcb_flush(connection_);
  delete wallWindow_.data();
}

bool X11ShmSink::attach(QSize size) {
  const std::size_t bytes = static_cast<std::size_t>(size.width()) * 4 * static_cast<std::size_t>(size.height());
  shared_ = SharedSegment::attach(connection_, channel_, bytes, window_, depth_);
  if (!shared_) return false;
  segment_ = shared_->id();
  bits_ = shared_->bits();
  size_ = size;
  return true;
}

void X11ShmSink::detach() {
  ownBits_.reset();
  shared_.reset();
  segment_ = 0;
  bits_ = nullptr;
}

window::WallMemory::Block X11ShmSink::wallMemory(int width, int height) {
  const QSize size(width, height);
  if (size != size_ || !bits_) {
    finishReading();
    detach();
    if (!attach(size)) {  // the screen grew past what the server will share: painted by Qt then
      ownBits_ = std::make_unique<uchar[]>(static_cast<std::size_t>(width) * 4 * static_cast<std::size_t>(height));
      bits_ = ownBits_.get();
      size_ = size;
    }
    if (wallWindow_) wallWindow_->setVisible(segment_ != 0);
  }
  return {bits_, qsizetype{width} * 4};
}

QRegion X11ShmSink::show(const std::vector<QRect>& rects, const QImage& wall) {
  if (segment_ == 0) return fallback_.show(rects, wall);
  afterQt();
  const auto width = static_cast<std::uint16_t>(size_.width());
  const auto height = static_cast<std::uint16_t>(size_.height());
  for (const QRect& r : rects) {
    const auto x = static_cast<std::int16_t>(r.x());
    const auto y = static_cast<std::int16_t>(r.y());
    xcb_shm_put_image(connection_, window_, gc_, width, height, static_cast<std::uint16_t>(r.x()),
                      static_cast<std::uint16_t>(r.y()), static_cast<std::uint16_t>(r.width()),
                      static_cast<std::uint16_t>(r.height()), x, y, depth_, XCB_IMAGE_FORMAT_Z_PIXMAP, 0, segment_, 0);
  }
  readSequence_ = xcb_get_input_focus(connection_).sequence;
  startReading();
  xcb_flush(connection_);
  return {};
}

// Inside a paint event Qt has not sent what it painted yet; the wall has not changed since, so
// the order of the two does not matter then.
void X11ShmSink::afterQt() {
  if (!own_ || !qtPainted_ || form_.testAttribute(Qt::WA_WState_InPaintEvent)) return;
  qtPainted_ = false;
  waitForServer(qt_);
}

void X11ShmSink::waitForReaders() {
  std::free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus_cookie_t{readSequence_}, nullptr));
  if (own_) own_->dropErrors();
}

}  // namespace tarvosh::shell
