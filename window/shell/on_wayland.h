// Whether Qt runs on its Wayland platform (any of its shell integrations).
#pragma once

#include <QGuiApplication>

namespace tarvosh::shell {

inline bool onWayland() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

}  // namespace tarvosh::shell
