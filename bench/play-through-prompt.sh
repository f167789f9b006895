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
wiggle() {
  local x=300 y=200 dx=20 dy=10
  while true; do
    DISPLAY=$1 xdotool mousemove "$x" "$y" 2>/dev/null || true
    x=$((x + dx)); y=$((y + dy))
    [ "$x" -le 300 ] || [ "$x" -ge 1620 ] && dx=$((-dx))
    [ "$y" -le 200 ] || [ "$y" -ge 880 ] && dy=$((-dy))
    sleep 0.02
  done
}
