// The display check on libxcb, which Qt's own X11 platform uses too.
#include "window/startup/display_check.h"

#include <QByteArray>
#include <QtGlobal>
#include <xcb/xcb.h>

namespace tarvosh::shell {

namespace {

// An 8-bit screen gives Qt a palette it cannot paint the prompt with (it crashes).
constexpr int leastDepth = 16;

const char* const needs = "the game needs an X11 display of at least 16-bit colour depth";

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
  if (!platform.isEmpty() && !platform.startsWith("xcb")) return std::nullopt;
  if (display.isEmpty()) {
    if (platform.isEmpty() && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) return std::nullopt;
    return std::string("no display to play on (DISPLAY is not set); ") + needs;
  }
  const auto depth = rootDepth(display);
  if (!depth) return "cannot open the display " + display.toStdString() + "; " + needs;
  if (*depth < leastDepth) {
    return "the display " + display.toStdString() + " has " + std::to_string(*depth) + "-bit colour; " + needs;
  }
  return std::nullopt;
}

bool displayUsable(const QStringList& arguments, std::ostream& err) {
  const auto problem = displayProblem(qtPlatform(arguments), qtDisplay(arguments));
  if (problem) err << "tarvosh: " << *problem << '\n';
  return !problem;
}

}  // namespace tarvosh::shell
