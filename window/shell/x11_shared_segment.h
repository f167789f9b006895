// Memory the game and the X server both map, as one MIT-SHM segment, set up so that it can never be another's.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

struct xcb_connection_t;

namespace tarvosh::shell {

// How memory reaches the server. A file descriptor (MIT-SHM 1.2) names this very memory; a SysV
// id names whatever segment has that number in the server's IPC namespace, so it is used only
// when the server offers nothing better, and only after the server was seen to read the game's bytes.
enum class ShmChannel { none, fd, sysv };

struct ShmOffer {
  bool present = false;  // the server has MIT-SHM and lets this client use it
  int major = 0;
  int minor = 0;
  bool localSocket = false;  // file descriptors pass only over a Unix socket
};

ShmChannel channelFor(const ShmOffer& offer);

// What the server on `c` offers. Asks for the version only where the extension is there: a request
// to an absent extension is a protocol error that closes the connection.
ShmOffer shmOffer(xcb_connection_t* c);

class SharedSegment {
 public:
  // `bytes` of memory the server holds as a segment, or nullptr when it will not. `probe`, a
  // drawable of `depth` with 32-bit pixels, carries the read-back check of a SysV segment.
  static std::unique_ptr<SharedSegment> attach(xcb_connection_t* c, ShmChannel channel, std::size_t bytes,
                                               std::uint32_t probe, std::uint8_t depth);
  SharedSegment(const SharedSegment&) = delete;
  SharedSegment& operator=(const SharedSegment&) = delete;
  // Detaches on the server and unmaps here; the caller makes sure the server has finished reading.
  ~SharedSegment();

  unsigned char* bits() const { return bits_; }
  std::uint32_t id() const { return id_; }
  ShmChannel channel() const { return channel_; }

 private:
  SharedSegment(xcb_connection_t* c, std::uint32_t id, void* bits, std::size_t bytes, ShmChannel channel);

  xcb_connection_t* connection_ = nullptr;
  std::uint32_t id_ = 0;
  unsigned char* bits_ = nullptr;
  std::size_t bytes_ = 0;
  ShmChannel channel_ = ShmChannel::none;
};

}  // namespace tarvosh::shell
