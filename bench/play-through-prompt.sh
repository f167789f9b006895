# Sourced by the benchmarks that play the game as a user starts it. Both need a DISPLAY argument:
# the scripts run several X servers at once.

# The count prompt: focus it (there is no window manager), replace the default answer with 100,
# then wait for the play window. What the prompt leaves behind counts in the game's figures too.
play_through_prompt() {
  local prompt
  prompt=$(DISPLAY=$1 timeout 20 xdotool search --sync --onlyvisible --name '^\+Mevo\+$' | head -1)
  DISPLAY=$1 xdotool windowfocus --sync "$prompt"
  DISPLAY=$1 xdotool key ctrl+a type 100
  DISPLAY=$1 xdotool key Return
  DISPLAY=$1 timeout 20 xdotool search --sync --onlyvisible --name '^Tarvosh$' >/dev/null
}

# Moves the pointer back and forth across the middle of the screen, 50 moves a second, until killed.
# One xdotool client plays a minute of moves from a script: a client a move cost each X server
# about 0.3 cpu-s in 10 s for connecting alone, work no user's pointer causes, which was counted
# in both programs' X servers.
wiggle() {
  local script x=300 y=200 dx=20 dy=10 i
  script=$(mktemp)
  for ((i = 0; i < 3000; i++)); do
    printf 'mousemove %d %d\nsleep 0.02\n' "$x" "$y"
    x=$((x + dx)); y=$((y + dy))
    [ "$x" -le 300 ] || [ "$x" -ge 1620 ] && dx=$((-dx))
    [ "$y" -le 200 ] || [ "$y" -ge 880 ] && dy=$((-dy))
  done >"$script"
  trap 'rm -f "$script"; kill $(jobs -p) 2>/dev/null; exit 0' TERM INT
  while true; do
    DISPLAY=$1 xdotool "$script" 2>/dev/null &
    wait $! || sleep 0.02
  done
}
