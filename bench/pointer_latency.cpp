// How long the swatter takes to reach the screen after the pointer jumps: XTest moves the pointer, GetImage polls the screen.
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// The swatter's mesh colour, and where the mesh lies from the pointer (its point (25, 25) is under
// the pointer; the mesh spans (2, 1) .. (41, 56) of the 45 x 180 picture, 1,239 pixels).
constexpr std::uint32_t mesh = 0x3cb43c;
constexpr int meshLeft = 2 - 25;
constexpr int meshTop = 1 - 25;
constexpr int meshWidth = 40;
constexpr int meshHeight = 56;
constexpr int meshPixels = 1239;

struct Free {
  void operator()(void* p) const { std::free(p); }
};

// Pixels of the mesh colour in the area of the mesh for a pointer at (x, y).
int meshPixelsAt(xcb_connection_t* c, xcb_window_t root, int x, int y) {
  const auto cookie = xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, root, static_cast<std::int16_t>(x + meshLeft),
                                    static_cast<std::int16_t>(y + meshTop), meshWidth, meshHeight, ~0u);
  std::unique_ptr<xcb_get_image_reply_t, Free> reply(xcb_get_image_reply(c, cookie, nullptr));
  if (!reply) return 0;
  const int bytes = xcb_get_image_data_length(reply.get());
  if (bytes < meshWidth * meshHeight * 4) return 0;  // 32 bits a pixel on a depth-24 screen
  const auto* pixels = reinterpret_cast<const std::uint32_t*>(xcb_get_image_data(reply.get()));
  return static_cast<int>(std::count_if(pixels, pixels + meshWidth * meshHeight,
                                        [](std::uint32_t p) { return (p & 0xffffff) == mesh; }));
}

double percentile(std::vector<double> values, double p) {
  std::sort(values.begin(), values.end());
  const auto at = static_cast<std::size_t>(p * static_cast<double>(values.size() - 1) + 0.5);
  return values[at];
}

}  // namespace

int main(int argc, char** argv) {
  const int jumps = argc > 1 ? std::atoi(argv[1]) : 200;
  const unsigned seed = argc > 2 ? static_cast<unsigned>(std::atoi(argv[2])) : 1;
  xcb_connection_t* c = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(c)) {
    std::fprintf(stderr, "pointer-latency: cannot open the display\n");
    return 1;
  }
  const xcb_query_extension_reply_t* xtest = xcb_get_extension_data(c, &xcb_test_id);
  if (!xtest || !xtest->present) {
    std::fprintf(stderr, "pointer-latency: the X server has no XTEST\n");
    return 1;
  }
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
  const xcb_window_t root = screen->root;
  // Away from the edges and from the buttons, which lie around x 896..995 at the design's places.
  std::uniform_int_distribution<int> across(60, screen->width_in_pixels / 2 - 180);
  std::uniform_int_distribution<int> down(60, screen->height_in_pixels - 250);
  std::uniform_int_distribution<int> phase(0, 15625);
  std::mt19937 random(seed);

  std::vector<double> ms;
  int missed = 0;
  bool right = false;
  for (int k = 0; k < jumps; ++k) {
    // Each jump to the other half of the screen, so that the last place's mesh is never counted.
    const int x = across(random) + (right ? screen->width_in_pixels / 2 + 120 : 0);
    const int y = down(random);
    right = !right;
    std::this_thread::sleep_for(std::chrono::microseconds(phase(random)));  // any phase of the tick
    const auto start = Clock::now();
    xcb_test_fake_input(c, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root, static_cast<std::int16_t>(x),
                        static_cast<std::int16_t>(y), 0);
    xcb_flush(c);
    bool shown = false;
    while (Clock::now() - start < 200ms) {
      if (meshPixelsAt(c, root, x, y) * 2 >= meshPixels) {
        shown = true;
        break;
      }
    }
    // A jump onto a mosquito leaves the swatter where it was: no time for that one.
    if (shown) ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    else ++missed;
    std::this_thread::sleep_for(30ms);
  }
  xcb_disconnect(c);
  if (ms.empty()) {
    std::printf("no jump showed the swatter (%d jumps)\n", jumps);
    return 1;
  }
  std::printf("%zu jumps shown (%d onto a mosquito or not seen within 200 ms): median %.2f ms, p95 %.2f ms, max %.2f ms\n",
              ms.size(), missed, percentile(ms, 0.5), percentile(ms, 0.95), percentile(ms, 1.0));
  return 0;
}
