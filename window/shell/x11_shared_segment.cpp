// The wall's segment: a memfd passed to the server where it can take one, else a SysV segment checked by read-back.
#include "window/shell/x11_shared_segment.h"

#include <sys/ipc.h>
#include <sys/mman.h>
#include <sys/shm.h>
#include <sys/socket.h>
#include <unistd.h>
#include <xcb/shm.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <random>

#include "window/shell/xcb_reply.h"

namespace tarvosh::shell {

namespace {

// The read-back check's pixels, which a tiny wall's segment must still hold.
constexpr std::size_t probeBytes = 16;

bool overUnixSocket(xcb_connection_t* c) {
  sockaddr_storage address{};
  socklen_t length = sizeof address;
  return getsockname(xcb_get_file_descriptor(c), reinterpret_cast<sockaddr*>(&address), &length) == 0 &&
         address.ss_family == AF_UNIX;
}

bool attached(xcb_connection_t* c, xcb_void_cookie_t request) { return !owned(xcb_request_check(c, request)); }

// The server copies a few random pixels of a pixmap into the segment it attached: unless this
// memory then shows them, the id named another segment on the server's side.
bool serverWritesHere(xcb_connection_t* c, xcb_shm_seg_t segment, unsigned char* bits, std::uint32_t probe,
                      std::uint8_t depth) {
  constexpr std::uint32_t colour = 0xffffff;  // the bits every depth the wall uses keeps
  std::array<std::uint32_t, probeBytes / 4> nonce{};
  std::random_device random;
  auto* words = reinterpret_cast<std::uint32_t*>(bits);
  for (std::size_t i = 0; i < nonce.size(); ++i) {
    nonce[i] = random() & colour;
    words[i] = ~nonce[i] & colour;  // what memory the server never wrote keeps
  }
  const auto width = static_cast<std::uint16_t>(nonce.size());
  const xcb_pixmap_t pixmap = xcb_generate_id(c);
  xcb_create_pixmap(c, depth, pixmap, probe, width, 1);
  const xcb_gcontext_t gc = xcb_generate_id(c);
  xcb_create_gc(c, gc, pixmap, 0, nullptr);
  xcb_put_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, pixmap, gc, width, 1, 0, 0, 0, depth, sizeof nonce,
                reinterpret_cast<const std::uint8_t*>(nonce.data()));
  const auto copied = owned(xcb_shm_get_image_reply(
      c, xcb_shm_get_image(c, pixmap, 0, 0, width, 1, ~0U, XCB_IMAGE_FORMAT_Z_PIXMAP, segment, 0), nullptr));
  xcb_free_gc(c, gc);
  xcb_free_pixmap(c, pixmap);
  if (!copied) return false;
  for (std::size_t i = 0; i < nonce.size(); ++i)
    if ((words[i] & colour) != nonce[i]) return false;
  return true;
}

}  // namespace

ShmChannel channelFor(const ShmOffer& offer) {
  if (!offer.present) return ShmChannel::none;
  const bool passesFds = offer.major > 1 || (offer.major == 1 && offer.minor >= 2);
  return passesFds && offer.localSocket ? ShmChannel::fd : ShmChannel::sysv;
}

ShmOffer shmOffer(xcb_connection_t* c) {
  const xcb_query_extension_reply_t* extension = xcb_get_extension_data(c, &xcb_shm_id);
  if (!extension || !extension->present) return {};
  const auto version = owned(xcb_shm_query_version_reply(c, xcb_shm_query_version(c), nullptr));
  if (!version) return {};
  return {true, version->major_version, version->minor_version, overUnixSocket(c)};
}

std::unique_ptr<SharedSegment> SharedSegment::attach(xcb_connection_t* c, ShmChannel channel, std::size_t bytes,
                                                     std::uint32_t probe, std::uint8_t depth) {
  const xcb_shm_seg_t segment = xcb_generate_id(c);
  if (channel == ShmChannel::fd) {
    // No name and no id: the memory goes with its last mapping, whoever holds it.
    const int fd = memfd_create("tarvosh-wall", MFD_CLOEXEC);
    if (fd < 0) return nullptr;
    void* address = ftruncate(fd, static_cast<off_t>(bytes)) == 0
                        ? mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0)
                        : MAP_FAILED;
    if (address == MAP_FAILED) {
      close(fd);
      return nullptr;
    }
    // libxcb owns the descriptor from here, and closes it once sent.
    if (!attached(c, xcb_shm_attach_fd_checked(c, segment, fd, false))) {
      munmap(address, bytes);
      return nullptr;
    }
    return std::unique_ptr<SharedSegment>(new SharedSegment(c, segment, address, bytes, channel));
  }
  if (channel != ShmChannel::sysv) return nullptr;
  bytes = std::max(bytes, probeBytes);
  const int id = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
  if (id < 0) return nullptr;
  void* address = shmat(id, nullptr, 0);
  // Marked for removal before the server hears of it, so that it goes with the last detach however
  // either process ends; Linux lets the server attach it still.
  shmctl(id, IPC_RMID, nullptr);
  if (address == reinterpret_cast<void*>(-1)) return nullptr;
  if (!attached(c, xcb_shm_attach_checked(c, segment, static_cast<std::uint32_t>(id), false))) {
    shmdt(address);
    return nullptr;
  }
  std::unique_ptr<SharedSegment> shared(new SharedSegment(c, segment, address, bytes, channel));
  if (!serverWritesHere(c, segment, shared->bits(), probe, depth)) return nullptr;
  return shared;
}

SharedSegment::SharedSegment(xcb_connection_t* c, std::uint32_t id, void* bits, std::size_t bytes, ShmChannel channel)
    : connection_(c), id_(id), bits_(static_cast<unsigned char*>(bits)), bytes_(bytes), channel_(channel) {}

SharedSegment::~SharedSegment() {
  xcb_shm_detach(connection_, id_);
  if (channel_ == ShmChannel::fd) {
    munmap(bits_, bytes_);
  } else {
    shmdt(bits_);
  }
}

}  // namespace tarvosh::shell
