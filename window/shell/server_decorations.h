// Whether the Wayland compositor draws windows' title bars itself.
#pragma once

namespace tarvosh::shell {

// Whether the compositor Qt talks to offers server-side decorations (xdg-decoration, as sway and kwin
// do); without them (weston, mutter) Qt draws the title bars itself. Read once, over a connection of
// our own; false when no Wayland compositor answers.
bool compositorDrawsTitleBars();

}  // namespace tarvosh::shell
