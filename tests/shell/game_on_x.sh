# What the shell tests share to run the game on an X server: its process and the server's (set
# game_pid and xvfb_pid), its windows, its end. Sourced.

xvfb_pid=""
game_pid=""

# For the traps: the game, then its server, whatever state they are in.
stop_game_and_server() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && wait "$xvfb_pid" 2>/dev/null || true
}

# The id of the first visible window whose name matches the pattern, waiting up to 10 seconds; with a
# process id, only that process's windows (Qt sets _NET_WM_PID): a game just ended may leave its window
# on the server for a moment, under the same name.
find_window() {
  local id of=()
  [ -z "${2:-}" ] || of=(--pid "$2")
  for _ in $(seq 100); do
    id=$(xdotool search --onlyvisible "${of[@]}" --name "$1" 2>/dev/null | head -n 1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}

# Waits up to 10 seconds for the game to end and sets rc to its exit code. Not to be called in
# $(...): a subshell cannot wait for its parent's children.
wait_for_exit() {
  for _ in $(seq 100); do
    if ! kill -0 "$game_pid" 2>/dev/null; then
      rc=0
      wait "$game_pid" || rc=$?
      game_pid=""
      return 0
    fi
    sleep 0.1
  done
  rc="still running"
}
