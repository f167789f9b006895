// The compositor's globals, on libwayland-client as Qt's Wayland platform reads them, over a connection
// of our own: Qt's is left alone where nothing on it is needed.
#include "window/shell/server_decorations.h"

#include <cstdint>
#include <cstring>
#include <wayland-client.h>

namespace tarvosh::shell {

namespace {

// gtk_surface1.release came with version 4: without it a surface could not be asked for twice.
constexpr std::uint32_t gtkShellReleaseVersion = 4;

struct Offered {
  bool decorations = false;
  DialogGlobals dialogs;
};

void noteGlobal(void* data, wl_registry*, uint32_t, const char* interface, uint32_t version) {
  auto* offered = static_cast<Offered*>(data);
  if (std::strcmp(interface, "zxdg_decoration_manager_v1") == 0) offered->decorations = true;
  if (std::strcmp(interface, "gtk_shell1") == 0 && version >= gtkShellReleaseVersion) offered->dialogs.gtkShell = true;
  if (std::strcmp(interface, "xdg_wm_dialog_v1") == 0) offered->dialogs.xdgDialog = true;
}

void ignoreRemoval(void*, wl_registry*, uint32_t) {}

const wl_registry_listener registryListener = {noteGlobal, ignoreRemoval};

Offered readGlobals() {
  Offered offered;
  wl_display* display = wl_display_connect(nullptr);  // WAYLAND_DISPLAY, as Qt connects
  if (!display) return offered;
  wl_registry* registry = wl_display_get_registry(display);
  wl_registry_add_listener(registry, &registryListener, &offered);
  wl_display_roundtrip(display);
  wl_registry_destroy(registry);
  wl_display_disconnect(display);
  return offered;
}

const Offered& globals() {
  static const Offered offered = readGlobals();
  return offered;
}

}  // namespace

bool compositorDrawsTitleBars() { return globals().decorations; }

DialogGlobals compositorDialogGlobals() { return globals().dialogs; }

}  // namespace tarvosh::shell
