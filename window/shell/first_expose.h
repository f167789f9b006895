// Something to do once a dialog's window is first on screen.
#pragma once

#include <QWidget>
#include <QWindow>
#include <functional>

namespace tarvosh::shell {

// Calls act with the dialog's native window at its first expose, once. On Wayland that is the
// compositor's first configure, before the first buffer is committed.
void whenFirstExposed(QWidget& dialog, std::function<void(QWindow&)> act);

}  // namespace tarvosh::shell
