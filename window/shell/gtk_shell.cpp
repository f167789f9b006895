// GTK's shell extension on Qt's Wayland connection, through a wrapper of the display bound to a queue of
// our own: Qt's event thread reads for it as for any queue, and only our round trip dispatches it.
#include "window/shell/gtk_shell.h"

#include <algorithm>
#include <cstring>
#include <wayland-client.h>

#include <QGuiApplication>
#include <qpa/qplatformnativeinterface.h>

#include "gtk-shell-client-protocol.h"

namespace tarvosh::shell {

namespace {

// gtk_surface1.release came with version 4: without it a surface could not be asked for twice.
constexpr std::uint32_t releaseVersion = 4;

void* qtNativeResource(const char* name, QWindow* window) {
  QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
  if (!native || !QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) return nullptr;
  return window ? native->nativeResourceForWindow(name, window) : native->nativeResourceForIntegration(name);
}

class QtDisplayGlobals {
 public:
  explicit QtDisplayGlobals(wl_display* display) : display_(display), queue_(wl_display_create_queue(display)) {
    wrapper_ = static_cast<wl_display*>(wl_proxy_create_wrapper(display));
    wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(wrapper_), queue_);
    registry_ = wl_display_get_registry(wrapper_);
    wl_registry_add_listener(registry_, &listener, this);
    if (wl_display_roundtrip_queue(display_, queue_) < 0) offered_ = {};
  }

  ~QtDisplayGlobals() {
    if (shell_) gtk_shell1_destroy(shell_);
    wl_registry_destroy(registry_);
    wl_proxy_wrapper_destroy(wrapper_);
    wl_event_queue_destroy(queue_);  // with the events no one asked to dispatch (gtk_shell1's capabilities)
  }

  QtDisplayGlobals(const QtDisplayGlobals&) = delete;
  QtDisplayGlobals& operator=(const QtDisplayGlobals&) = delete;

  DialogGlobals offered() const { return offered_; }

  void markModal(wl_surface* surface) {
    if (!offered_.gtkShell) return;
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
    auto* self = static_cast<QtDisplayGlobals*>(data);
    if (std::strcmp(interface, gtk_shell1_interface.name) == 0 && version >= releaseVersion) {
      self->offered_.gtkShell = true;
      self->shellName_ = name;
      self->shellVersion_ = version;
    } else if (std::strcmp(interface, "xdg_wm_dialog_v1") == 0) {
      self->offered_.xdgDialog = true;
    }
  }

  static void ignoreRemoval(void*, wl_registry*, std::uint32_t) {}

  static constexpr wl_registry_listener listener = {noteGlobal, ignoreRemoval};

  wl_display* display_;
  wl_event_queue* queue_;
  wl_display* wrapper_ = nullptr;
  wl_registry* registry_ = nullptr;
  DialogGlobals offered_;
  std::uint32_t shellName_ = 0;
  std::uint32_t shellVersion_ = 0;
  gtk_shell1* shell_ = nullptr;
};

QtDisplayGlobals* globals = nullptr;
bool globalsRead = false;

// Before Qt's platform, and its connection, go.
void forgetGlobals() {
  delete globals;
  globals = nullptr;
}

QtDisplayGlobals* qtDisplayGlobals() {
  if (!globalsRead) {
    globalsRead = true;
    if (auto* display = static_cast<wl_display*>(qtNativeResource("wl_display", nullptr))) {
      globals = new QtDisplayGlobals(display);
      qAddPostRoutine(forgetGlobals);
    }
  }
  return globals;
}

}  // namespace

DialogGlobals qtDisplayDialogGlobals() {
  const QtDisplayGlobals* read = qtDisplayGlobals();
  return read ? read->offered() : DialogGlobals{};
}

void markModalThroughGtkShell(QWindow& window) {
  QtDisplayGlobals* read = qtDisplayGlobals();
  auto* surface = static_cast<wl_surface*>(qtNativeResource("surface", &window));
  if (read && surface) read->markModal(surface);
}

}  // namespace tarvosh::shell
