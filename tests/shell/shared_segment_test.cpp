// The wall's segment on the X server of $DISPLAY: what the server reads is the game's memory, and
// no way of the game's death leaves a segment behind.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/shm.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "window/shell/x11_shared_segment.h"
#include "window/shell/xcb_reply.h"

namespace tarvosh::shell {
namespace {

// Checks which channel an offer selects, then attaches real segments and looks at them from the
// server's side. A table of offers goes through channelFor; for each channel a pattern written
// through the segment's bits is put into a pixmap by the server, fetched back and compared. The
// last test forks a child that attaches while the X server is stopped, kills it, and follows its
// segments by pid in /proc/sysvipc/shm. All but the table need a server on $DISPLAY;
// TARVOSH_DECOY_SEGMENTS changes what is expected, and without TARVOSH_XVFB_PID the last test is
// skipped.
struct ChannelCase {
  ShmOffer offer;
  ShmChannel channel;
};

class ChannelFor : public ::testing::TestWithParam<ChannelCase> {};

TEST_P(ChannelFor, PassesADescriptorOnlyWhereBothEndsCan) {
  EXPECT_EQ(channelFor(GetParam().offer), GetParam().channel);
}

// The two numbers compare as one version, the first weighing more: 2, 0 still gives fd though its
// second number is below 2, while 1, 1 falls back to sysv. So does 1, 2 when the last flag is
// false.
INSTANTIATE_TEST_SUITE_P(Offers, ChannelFor,
                         ::testing::Values(ChannelCase{{false, 1, 2, true}, ShmChannel::none},
                                           ChannelCase{{true, 1, 2, true}, ShmChannel::fd},
                                           ChannelCase{{true, 2, 0, true}, ShmChannel::fd},
                                           ChannelCase{{true, 1, 1, true}, ShmChannel::sysv},
                                           ChannelCase{{true, 1, 2, false}, ShmChannel::sysv}));

class Connection {
 public:
  // xcb_connect returns an object even when it fails, so the destructor can disconnect it either
  // way and ok() is the only sign of failure.
  Connection() : c_(xcb_connect(nullptr, nullptr)) {}
  ~Connection() { xcb_disconnect(c_); }
  // Each object disconnects its own connection; a copy would disconnect it a second time.
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  bool ok() const { return !xcb_connection_has_error(c_); }
  xcb_connection_t* get() const { return c_; }
  // The first screen. Call it only when ok(): a failed connection has no setup to iterate over.
  xcb_screen_t* screen() const { return xcb_setup_roots_iterator(xcb_get_setup(c_)).data; }

 private:
  xcb_connection_t* c_;
};

// What the server reads from the segment, through a pixmap of the screen's depth.
std::vector<std::uint32_t> readByTheServer(const Connection& x, const SharedSegment& segment, std::uint16_t width) {
  xcb_connection_t* c = x.get();
  const std::uint8_t depth = x.screen()->root_depth;
  const xcb_pixmap_t pixmap = xcb_generate_id(c);
  xcb_create_pixmap(c, depth, pixmap, x.screen()->root, width, 1);
  const xcb_gcontext_t gc = xcb_generate_id(c);
  xcb_create_gc(c, gc, pixmap, 0, nullptr);
  // No completion event is asked for. The server handles one connection's requests in order, so
  // the image fetched next already holds what this one copied, and its reply is the only wait
  // needed.
  xcb_shm_put_image(c, pixmap, gc, width, 1, 0, 0, width, 1, 0, 0, depth, XCB_IMAGE_FORMAT_Z_PIXMAP, 0, segment.id(),
                    0);
  const auto image =
      owned(xcb_get_image_reply(c, xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, pixmap, 0, 0, width, 1, ~0U), nullptr));
  xcb_free_gc(c, gc);
  xcb_free_pixmap(c, pixmap);
  std::vector<std::uint32_t> pixels(width);
  // Fewer than 4 bytes a pixel, as on a 16-bit screen (128 bytes for 64 pixels instead of 256),
  // gives an empty vector, which can't equal the pattern.
  if (!image || xcb_get_image_data_length(image.get()) < static_cast<int>(width * 4)) return {};
  std::memcpy(pixels.data(), xcb_get_image_data(image.get()), width * 4);
  // The top byte of a 32-bit pixel carries no colour at depth 24, so it is cleared before
  // comparing.
  for (auto& p : pixels) p &= 0xffffff;
  return pixels;
}

// A variable that is set but empty counts as no decoys.
bool decoysOnTheServer() {
  const char* decoys = std::getenv("TARVOSH_DECOY_SEGMENTS");
  return decoys && *decoys;
}

class SegmentOnTheServer : public ::testing::TestWithParam<ShmChannel> {};

// Whatever attach gives is memory the server reads; it gives none only where it cannot be so.
TEST_P(SegmentOnTheServer, IsTheGamesOwnMemoryOrNone) {
  Connection x;
  ASSERT_TRUE(x.ok()) << "no X server on $DISPLAY";
  const ShmOffer offer = shmOffer(x.get());
  if (!offer.present) GTEST_SKIP() << "the server offers no MIT-SHM to this client";
  const ShmChannel channel = GetParam();
  // Only fd is skipped. SysV is tried even where the server could take a descriptor, so a newer
  // server has both channels tested.
  if (channel == ShmChannel::fd && channelFor(offer) != ShmChannel::fd)
    GTEST_SKIP() << "no descriptor passes to this server";
  constexpr std::uint16_t width = 64;
  // Room for eight rows, 64 * 4 * 8 = 2048 bytes; the test fills and reads back the first row, 256
  // bytes.
  const auto segment = SharedSegment::attach(x.get(), channel, width * 4 * 8, x.screen()->root, x.screen()->root_depth);
  ASSERT_TRUE(x.ok()) << "the set-up broke the connection";
  // For fd the skip above has settled it. SysV needs a local server and no decoys; where either
  // fails, a refusal is the accepted outcome.
  const bool sameMemoryPossible = channel == ShmChannel::fd || (offer.localSocket && !decoysOnTheServer());
  if (!segment) {
    EXPECT_FALSE(sameMemoryPossible) << "refused though the server could share the memory";
    return;
  }
  // With decoys set, SysV has to be refused. A segment attached without a local socket is not
  // failed here: the pixels decide.
  ASSERT_FALSE(channel == ShmChannel::sysv && decoysOnTheServer()) << "attached a decoy";
  std::vector<std::uint32_t> pattern(width);
  // Each pixel differs from the others and stays within 24 bits, so the mask on the way back loses
  // nothing: i = 0 gives 0x5a00a5, i = 1 gives 0x5b01a4.
  for (std::uint16_t i = 0; i < width; ++i) pattern[i] = 0x10101u * i ^ 0x5a00a5u;
  std::memcpy(segment->bits(), pattern.data(), width * 4);
  EXPECT_EQ(readByTheServer(x, *segment, width), pattern);
}

INSTANTIATE_TEST_SUITE_P(Channels, SegmentOnTheServer, ::testing::Values(ShmChannel::fd, ShmChannel::sysv),
                         [](const auto& info) { return info.param == ShmChannel::fd ? "fd" : "sysv"; });

// The SysV segments `pid` created that still exist, by their permissions ("1600": marked for removal).
std::vector<std::string> segmentsOf(pid_t pid) {
  std::ifstream table("/proc/sysvipc/shm");
  std::string line;
  std::getline(table, line);  // the heading
  std::vector<std::string> found;
  while (std::getline(table, line)) {
    std::istringstream fields(line);
    std::string key, id, perms, size, cpid;
    fields >> key >> id >> perms >> size >> cpid;
    // The fifth column is the creator's pid, which stays in the table after that process has died,
    // so the segments of a killed child are still found.
    if (cpid == std::to_string(pid)) found.push_back(perms);
  }
  return found;
}

// Polls for about 5 s (500 times 10 ms), then looks once more after the last sleep.
template <class Condition>
bool waitFor(Condition condition) {
  for (int i = 0; i < 500; ++i) {
    if (condition()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return condition();
}

// The game killed while the server, stopped, has yet to answer its attach: the segment is
// already marked for removal, and goes once the server has let it go.
TEST(SysVSegment, LeavesNothingWhenTheGameDiesWaitingForTheServer) {
  const char* server = std::getenv("TARVOSH_XVFB_PID");
  if (!server || !*server) GTEST_SKIP() << "the X server's process is not known (TARVOSH_XVFB_PID)";
  {
    Connection x;
    ASSERT_TRUE(x.ok());
    if (!shmOffer(x.get()).present) GTEST_SKIP() << "the server offers no MIT-SHM to this client";
  }
  const pid_t xvfb = std::atoi(server);
  // The child reports on one pipe once it has connected, then waits on the other. Connecting needs
  // answers from the server, so the server may be stopped only after that report and the attach
  // started only after the stop.
  int connected[2];
  int go[2];
  ASSERT_EQ(pipe(connected), 0);
  ASSERT_EQ(pipe(go), 0);
  const pid_t game = fork();
  if (game == 0) {
    Connection x;
    char byte = 0;
    if (write(connected[1], &byte, 1) != 1 || read(go[0], &byte, 1) != 1) _exit(1);
    SharedSegment::attach(x.get(), ShmChannel::sysv, 1 << 20, x.screen()->root, x.screen()->root_depth);
    // _exit keeps the child from running the parent's test teardown and exit handlers.
    _exit(0);
  }
  ASSERT_GT(game, 0);
  char byte = 0;
  ASSERT_EQ(read(connected[0], &byte, 1), 1);
  ASSERT_EQ(kill(xvfb, SIGSTOP), 0);
  ASSERT_EQ(write(go[1], &byte, 1), 1);
  const bool marked = waitFor([&] {
    const auto perms = segmentsOf(game);
    return !perms.empty() && perms.front() == "1600";
  });
  // Read while the child still lives, so that a failure shows the state that was waited for.
  const auto perms = segmentsOf(game);
  kill(game, SIGKILL);
  waitpid(game, nullptr, 0);
  // The server resumes only after the child is dead and reaped, so nothing the child might do on
  // an answer can tidy up for it.
  kill(xvfb, SIGCONT);
  for (int fd : {connected[0], connected[1], go[0], go[1]}) close(fd);
  EXPECT_TRUE(marked) << "while the server holds the attach, the segments are: " << ::testing::PrintToString(perms);
  // A marked segment vanishes when its last attachment goes, and the server needs a moment to
  // notice the dead client, hence the polling.
  EXPECT_TRUE(waitFor([&] { return segmentsOf(game).empty(); })) << segmentsOf(game).size() << " segments left";
}

}  // namespace
}  // namespace tarvosh::shell
