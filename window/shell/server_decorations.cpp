// The compositor's globals, on libwayland-client as Qt's Wayland platform reads them.
#include "window/shell/server_decorations.h"

#include <cstring>
#include <wayland-client.h>

namespace tarvosh::shell {

namespace {

void noteDecorations(void* data, wl_registry*, uint32_t, const char* interface, uint32_t) {
  if (std::strcmp(interface, "zxdg_decoration_manager_v1") == 0) *static_cast<bool*>(data) = true;
}

void ignoreRemoval(void*, wl_registry*, uint32_t) {}

const wl_registry_listener registryListener = {noteDecorations, ignoreRemoval};

bool readDecorations() {
  bool offered = false;
  wl_display* display = wl_display_connect(nullptr);  // WAYLAND_DISPLAY, as Qt connects
  if (!display) return offered;
  wl_registry* registry = wl_display_get_registry(display);
  wl_registry_add_listener(registry, &registryListener, &offered);
  wl_display_roundtrip(display);
  wl_registry_destroy(registry);
  wl_display_disconnect(display);
  return offered;
}

}  // namespace

bool compositorDrawsTitleBars() {
  static const bool offered = readDecorations();
  return offered;
}

}  // namespace tarvosh::shell
