// The Wayland compositor's globals that shape the dialogs: who draws their title bars, who places them.
#pragma once

namespace tarvosh::shell {

// Whether the compositor Qt talks to offers server-side decorations (xdg-decoration, as sway and kwin
// do); without them (weston, mutter) Qt draws the title bars itself. Read once, over a connection of
// our own; false when no Wayland compositor answers.
bool compositorDrawsTitleBars();

// What the compositor offers that decides how a dialog is placed.
struct DialogGlobals {
  bool gtkShell = false;   // gtk_shell1, recent enough to release what it hands out (mutter)
  bool xdgDialog = false;  // xdg_wm_dialog_v1 (mutter 47 on, kwin 6)
};

// Read with the decorations; nothing offered when no Wayland compositor answers.
DialogGlobals compositorDialogGlobals();

}  // namespace tarvosh::shell
