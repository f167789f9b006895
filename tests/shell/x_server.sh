#!/usr/bin/env bash
# The game on an X server of one unusual kind: the screen tests show the wall there, and the game
# itself starts and ends with 0 on Esc.
# Usage: x_server.sh KIND SCREEN_TESTS GAME [SEGMENT_TESTS]
#   no-shm         the server has no MIT-SHM
#   untrusted      the game holds an untrusted cookie, as ssh -X gives: MIT-SHM is not for it
#   tcp            the game reaches the server over TCP, where no descriptor passes
#   ipc-namespace  server and game in IPC namespaces of their own, the server's with decoy segments
#                  numbered as the game's would be
set -euo pipefail
kind=$1
screen_tests=$2
game=$3
segment_tests=${4:-}
width=1280
height=800

for tool in Xvfb xdotool xauth mcookie; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is missing (tools/install-deps --test)"; exit 77; }
done

scratch=$(mktemp -d)
# shellcheck source=tests/shell/game_on_x.sh
. "$(dirname "$0")/game_on_x.sh"
trap 'stop_game_and_server; rm -rf "$scratch"' EXIT INT TERM
fail() {
  echo "FAIL ($kind): $*"
  exit 1
}

# Where the game runs: in a namespace of its own for ipc-namespace, else as it is.
in_game_namespace=()
server=(Xvfb)
server_options=(-screen 0 "${width}x${height}x24" -noreset -br)
listen=(-nolisten tcp)
case "$kind" in
  no-shm) server_options+=(-extension MIT-SHM) ;;
  untrusted)
    # A generated cookie lives as long as the server does not reset, hence -noreset.
    xauth -f "$scratch/trusted" add :0 . "$(mcookie)"
    server_options+=(-auth "$scratch/trusted")
    ;;
  tcp) listen=(-listen tcp) ;;
  ipc-namespace)
    command -v unshare >/dev/null || { echo "SKIP: unshare is missing"; exit 77; }
    command -v ipcmk >/dev/null || { echo "SKIP: ipcmk is missing"; exit 77; }
    unshare --ipc true 2>/dev/null || { echo "SKIP: this machine does not let unshare make an IPC namespace"; exit 77; }
    # The first segments of a fresh namespace are numbered from 0, as the game's first one would be.
    server=(unshare --ipc sh -c 'ipcmk -M 5242880 >/dev/null && ipcmk -M 5242880 >/dev/null && exec Xvfb "$@"' xvfb)
    in_game_namespace=(unshare --ipc)
    ;;
  *) fail "no such kind" ;;
esac

fifo="$scratch/displayfd"
mkfifo "$fifo"
"${server[@]}" -displayfd 3 "${server_options[@]}" "${listen[@]}" 3>"$fifo" >"$scratch/xvfb.log" 2>&1 &
xvfb_pid=$!
read -r -t 20 number <"$fifo" || number=""
[ -n "$number" ] || { cat "$scratch/xvfb.log"; fail "Xvfb did not start"; }
export DISPLAY=":$number"
expected_path=""
case "$kind" in
  no-shm) expected_path=backing-store ;;
  untrusted)
    xauth -f "$scratch/trusted" add "$DISPLAY" . "$(xauth -f "$scratch/trusted" list | awk '{ print $3; exit }')"
    export XAUTHORITY="$scratch/trusted"  # xdotool's, and the one that may hand out the game's
    XAUTHORITY="$scratch/trusted" xauth -f "$scratch/untrusted" generate "$DISPLAY" . untrusted timeout 3600 2>/dev/null
    expected_path=backing-store
    ;;
  ipc-namespace) expected_path=x11-shm ;;  # a descriptor names the memory itself, whatever the namespace
esac
game_display=$DISPLAY
[ "$kind" = tcp ] && game_display="127.0.0.1:$number"
game_auth=${XAUTHORITY:-}
[ "$kind" = untrusted ] && game_auth="$scratch/untrusted"

as_game() {
  env DISPLAY="$game_display" ${game_auth:+XAUTHORITY="$game_auth"} QT_QPA_PLATFORM=xcb "${in_game_namespace[@]}" "$@"
}

echo "== $kind on $game_display"
grab_auth=""
[ "$kind" = untrusted ] && grab_auth="$scratch/trusted"  # the root window is not for an untrusted client to read
TARVOSH_GRAB_XAUTHORITY=$grab_auth TARVOSH_EXPECT_WALL_PATH=$expected_path as_game "$screen_tests" || fail "the screen tests"
if [ -n "$segment_tests" ]; then
  decoys=""
  [ "$kind" = ipc-namespace ] && decoys=1
  TARVOSH_DECOY_SEGMENTS=$decoys TARVOSH_XVFB_PID=$xvfb_pid as_game "$segment_tests" || fail "the segment tests"
fi

# The game itself, from its own folder so that its pictures give no box.
(cd "$(dirname "$game")" && exec env DISPLAY="$game_display" ${game_auth:+XAUTHORITY="$game_auth"} \
   "${in_game_namespace[@]}" "$game" -n 20 >"$scratch/game.log" 2>&1) &
game_pid=$!
wall=$(find_window '^Tarvosh$') || { cat "$scratch/game.log"; fail "no play window"; }
sleep 1
kill -0 "$game_pid" 2>/dev/null || { cat "$scratch/game.log"; fail "the game ended while playing"; }
xdotool windowfocus --sync "$wall" key Escape
wait_for_exit
[ "$rc" = 0 ] || { cat "$scratch/game.log"; fail "Esc ended the game with exit code $rc"; }
echo "$kind: the screen shows the wall; Esc: exit code 0"
