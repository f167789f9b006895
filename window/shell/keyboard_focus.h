// The keyboard for a window of the game where no window manager hands it out.
#pragma once

#include <QWidget>

namespace tarvosh::shell {

// Gives `window` the X keyboard focus as soon as it is on the screen (at once if it is), when the
// display is X11 and no window manager runs; elsewhere the window manager or the compositor decides.
//
// Qt asks for the focus with the time of the last event it read. The server ignores a request
// older than its last focus change, and one made with the current time (as xdotool and Qt's own
// first activation do) may be newer than that event: a box shown right after a swat then kept no
// focus, and the keys went to the play window under the pointer, which the box blocks. Asked with
// the current time, the request always counts.
void giveKeyboardFocus(QWidget& window);

// While `box` lives, gives it the keyboard again whenever the X focus lands on `blocked`, the window
// it blocks (another program may put it there); on X11 without a window manager only. Watched on the
// X events themselves: Qt does not report a focus change onto a blocked window on every version (6.8
// does not), and the keys would be lost there.
void keepKeyboardFrom(QWidget& box, const QWidget& blocked);

}  // namespace tarvosh::shell
