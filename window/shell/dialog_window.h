// The window the game's dialogs (the count prompt, the boxes) ask for.
#pragma once

#include <QScreen>
#include <QWidget>

namespace tarvosh::shell {

// A dialog with a title and a close button only: neither can be resized. Where a Wayland compositor
// leaves the title bar to Qt, whose own draws minimize and maximize buttons whatever the flags say, the
// dialog gets a title strip of its own instead. Where the compositor places windows by their type
// (mutter, through gtk_shell1), the dialog is marked a modal one, which mutter centres.
void setDialogButtons(QWidget& dialog);

// Centres the dialog on screen where the platform lets a program place its windows (X11); on
// Wayland the compositor places it: mutter a modal dialog over its transient parent, or on the monitor.
void centreOn(QWidget& dialog, QScreen& screen);

// On Wayland, asks for the keyboard for the dialog once it is on screen: over a full-screen window some
// compositors (sway) map it without the keyboard focus. Qt asks through xdg_activation there; asked
// before the dialog is mapped, the request is dropped. Elsewhere nothing.
void activateWhenExposed(QWidget& dialog);

}  // namespace tarvosh::shell
