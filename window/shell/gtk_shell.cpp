// GTK's shell extension on Qt's Wayland connection, through a wrapper of the display bound to a queue of
// our own: Qt's event thread reads for it as for any queue, and only our round trip dispatches it.
#include "window/shell/gtk_shell.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <wayland-client.h>

#include <QGuiApplication>
#include <qpa/qplatformnativeinterface.h>

#include "gtk-shell-client-protocol.h"
#include "window/shell/on_wayland.h"

namespace tarvosh::shell {

namespace {

void* qtNativeResource(const char* name, QWindow* window) {
  QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
  if (!native || !onWayland()) return nullptr;
  return window ? native->nativeResourceForWindow(name, window) : native->nativeResourceForIntegration(name);
}

// The surfaces belong to Qt's connection: gtk_shell1 is bound there too. Only where the compositor
// offers it at version 4 or later, with gtk_surface1.release (compositorDialogGlobals).
class QtDisplayGtkShell {
 public:
  explicit QtDisplayGtkShell(wl_display* display) : display_(display), queue_(wl_display_create_queue(display)) {
    wrapper_ = static_cast<wl_display*>(wl_proxy_create_wrapper(display));
    wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(wrapper_), queue_);
    registry_ = wl_display_get_registry(wrapper_);
    wl_registry_add_listener(registry_, &listener, this);
    if (wl_display_roundtrip_queue(display_, queue_) < 0) shellName_ = 0;
  }

  ~QtDisplayGtkShell() {
    if (shell_) gtk_shell1_destroy(shell_);
    wl_registry_destroy(registry_);
    wl_proxy_wrapper_destroy(wrapper_);
    wl_event_queue_destroy(queue_);  // with the events no one asked to dispatch (gtk_shell1's capabilities)
  }

  QtDisplayGtkShell(const QtDisplayGtkShell&) = delete;
  QtDisplayGtkShell& operator=(const QtDisplayGtkShell&) = delete;

  void markModal(wl_surface* surface) {
    if (shellName_ == 0) return;
    if (!shell_) {
      shell_ = static_cast<gtk_shell1*>(wl_registry_bind(
          registry_, shellName_, &gtk_shell1_interface,
          std::min(shellVersion_, static_cast<std::uint32_t>(gtk_shell1_interface.version))));
    }
    gtk_surface1* gtkSurface = gtk_shell1_get_gtk_surface(shell_, surface);
    gtk_surface1_set_modal(gtkSurface);
    gtk_surface1_release(gtkSurface);  // the window keeps its type
  }

 private:
  static void noteGlobal(void* data, wl_registry*, std::uint32_t name, const char* interface, std::uint32_t version) {
    auto* self = static_cast<QtDisplayGtkShell*>(data);
    if (std::strcmp(interface, gtk_shell1_interface.name) == 0) {
      self->shellName_ = name;
      self->shellVersion_ = version;
    }
  }

  static void ignoreRemoval(void*, wl_registry*, std::uint32_t) {}

  static constexpr wl_registry_listener listener = {noteGlobal, ignoreRemoval};

  wl_display* display_;
  wl_event_queue* queue_;
  wl_display* wrapper_ = nullptr;
  wl_registry* registry_ = nullptr;
  std::uint32_t shellName_ = 0;  // none offered
  std::uint32_t shellVersion_ = 0;
  gtk_shell1* shell_ = nullptr;
};

QtDisplayGtkShell* shell = nullptr;
bool shellLookedFor = false;

// Before Qt's platform, and its connection, go.
void forgetShell() {
  delete shell;
  shell = nullptr;
}

QtDisplayGtkShell* qtDisplayGtkShell() {
  if (!shellLookedFor) {
    shellLookedFor = true;
    if (auto* display = static_cast<wl_display*>(qtNativeResource("wl_display", nullptr))) {
      shell = new QtDisplayGtkShell(display);
      qAddPostRoutine(forgetShell);
    }
  }
  return shell;
}

}  // namespace

void markModalThroughGtkShell(QWindow& window) {
  auto* surface = static_cast<wl_surface*>(qtNativeResource("surface", &window));
  QtDisplayGtkShell* gtkShell = surface ? qtDisplayGtkShell() : nullptr;
  if (gtkShell) gtkShell->markModal(surface);
}

}  // namespace tarvosh::shell
