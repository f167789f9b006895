// The display check on libxcb, which Qt's own X11 platform uses too.
#include "window/startup/display_check.h"

#include <QByteArray>
#include <QtGlobal>
#include <wayland-client.h>
#include <xcb/xcb.h>

namespace tarvosh::shell {

namespace {

// An 8-bit screen gives Qt a palette it cannot paint the prompt with (it crashes).
constexpr int leastDepth = 16;

const char* const needs = "the game needs a Wayland display or an X11 display of at least 16-bit colour depth";

// The longest side a screen can have: X11 coordinates are 16-bit.
constexpr qint64 longestSide = 32767;

// Connects as Qt's Wayland platform would, from WAYLAND_DISPLAY, WAYLAND_SOCKET and XDG_RUNTIME_DIR.
bool waylandAnswers() {
  wl_display* display = wl_display_connect(nullptr);
  if (!display) return false;
  wl_display_disconnect(display);
  return true;
}

std::optional<int> rootDepth(const QByteArray& display) {
  int screenNumber = 0;
  xcb_connection_t* connection = xcb_connect(display.constData(), &screenNumber);
  std::optional<int> depth;
  if (!xcb_connection_has_error(connection)) {
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screenNumber && screens.rem > 0; ++i) xcb_screen_next(&screens);
    if (screens.rem > 0) depth = screens.data->root_depth;
  }
  xcb_disconnect(connection);
  return depth;
}

// The value after Qt's option -name or --name, as QGuiApplication reads it; the last one counts.
std::optional<QByteArray> qtOption(const QStringList& arguments, const QString& name) {
  std::optional<QByteArray> value;
  for (qsizetype i = 1; i + 1 < arguments.size(); ++i) {
    if (arguments[i] == QLatin1Char('-') + name || arguments[i] == QLatin1String("--") + name)
      value = arguments[i + 1].toLocal8Bit();
  }
  return value;
}

}  // namespace

QByteArray qtPlatform(const QStringList& arguments) {
  return qtOption(arguments, QStringLiteral("platform")).value_or(qgetenv("QT_QPA_PLATFORM"));
}

QByteArray qtDisplay(const QStringList& arguments) {
  return qtOption(arguments, QStringLiteral("display")).value_or(qgetenv("DISPLAY"));
}

std::optional<std::string> displayProblem(const QByteArray& platform, const QByteArray& display) {
  const bool wayland = platform.startsWith("wayland");
  if (!platform.isEmpty() && !platform.startsWith("xcb") && !wayland) return std::nullopt;
  // Without a platform named, Qt tries Wayland first where WAYLAND_DISPLAY is set, then X11.
  const QByteArray waylandDisplay = qgetenv("WAYLAND_DISPLAY");
  if (wayland || (platform.isEmpty() && !waylandDisplay.isEmpty())) {
    if (waylandAnswers()) return std::nullopt;
    if (wayland) return "cannot connect to the Wayland display " + waylandDisplay.toStdString() + "; " + needs;
  }
  if (display.isEmpty()) {
    if (!waylandDisplay.isEmpty())
      return "no display to play on (the Wayland display " + waylandDisplay.toStdString() +
             " does not answer and DISPLAY is not set); " + needs;
    return std::string("no display to play on (DISPLAY is not set); ") + needs;
  }
  const auto depth = rootDepth(display);
  if (!depth) return "cannot open the display " + display.toStdString() + "; " + needs;
  if (*depth < leastDepth) {
    return "the display " + display.toStdString() + " has " + std::to_string(*depth) + "-bit colour; " + needs;
  }
  return std::nullopt;
}

std::optional<std::string> screenProblem(int index, const QString& name, int depth, const QRect& geometry) {
  // From the corners: QRect's width and height overflow on the geometry of a screen scaled by 0.
  const qint64 width = qint64{geometry.right()} - geometry.left() + 1;
  const qint64 height = qint64{geometry.bottom()} - geometry.top() + 1;
  const std::string screen = "the screen " + std::to_string(index) + " (" + name.toStdString() + ")";
  if (width < 1 || height < 1 || width > longestSide || height > longestSide) {
    return screen + " measures " + std::to_string(width) + " x " + std::to_string(height) +
           " (is QT_SCALE_FACTOR or QT_SCREEN_SCALE_FACTORS right?); the game needs a screen of 1 to " +
           std::to_string(longestSide) + " pixels a side";
  }
  if (depth < leastDepth) return screen + " has " + std::to_string(depth) + "-bit colour; " + needs;
  return std::nullopt;
}

bool displayUsable(const QStringList& arguments, std::ostream& err) {
  const auto problem = displayProblem(qtPlatform(arguments), qtDisplay(arguments));
  if (problem) err << "tarvosh: " << *problem << '\n';
  return !problem;
}

}  // namespace tarvosh::shell
