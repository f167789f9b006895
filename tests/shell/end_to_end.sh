#!/usr/bin/env bash
# The installed game under Xvfb, driven like a user: the prompt, the wall, the swatter, Esc; a bad count; windows
# destroyed from outside; a picture file turned into a pipe; the boxes of an empty folder closed by Enter; the
# command line's count and second screen; one seed played twice on ticks the test steps; no display, an 8-bit
# one, a stale Wayland one and a scale factor of 0; a usage error with no display.
# Usage: end_to_end.sh <installed bin/tarvosh> <the game with stepped ticks> [folder for the screenshots]
set -euo pipefail

program=$1
stepped=$2
shots=${3:-$(mktemp -d)}
width=1280
height=800
side_width=1024  # the second X screen
side_height=768
mkdir -p "$shots"

if [ ! -x "$program" ]; then
  echo "SKIP: $program is not installed (cmake --install <build> --prefix <build>/stage)"
  exit 77
fi
[ -x "$stepped" ] || { echo "FAIL: $stepped is not built"; exit 1; }
for tool in Xvfb xdotool import convert compare xdpyinfo xprop; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (tools/install-deps --test)"; exit 1; }
done

# shellcheck source=tests/shell/game_on_x.sh
. "$(dirname "$0")/game_on_x.sh"
trap stop_game_and_server EXIT INT TERM

fail() {
  echo "FAIL: $*"
  [ -z "$xvfb_pid" ] || kill -0 "$xvfb_pid" 2>/dev/null || echo "(Xvfb on ${DISPLAY:-?} is gone)"
  exit 1
}

# Xvfb picks a free display number itself and tells it: no race with another run choosing the same one.
# It never resets: a reset when the last client leaves refuses the next game's connection for a while.
start_xvfb() {
  local fifo number
  fifo=$(mktemp -u)
  mkfifo "$fifo"
  # -noreset: no fresh start of the server each time its last client leaves, which refused the next game under load.
  Xvfb -displayfd 3 -screen 0 "${width}x${height}x24" -screen 1 "${side_width}x${side_height}x24" -nolisten tcp \
    -noreset -br 3>"$fifo" >/dev/null 2>&1 &
  xvfb_pid=$!
  read -r -t 20 number <"$fifo" || number=""
  rm -f "$fifo"
  [ -n "$number" ] || fail "Xvfb did not start"
  export DISPLAY=":$number"
  for _ in $(seq 50); do
    xdpyinfo >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  fail "Xvfb on $DISPLAY does not answer"
}

# Without a window manager nobody gives the keyboard focus, so give it to the window before typing.
keys_to() {
  local id=$1
  shift
  xdotool windowfocus --sync "$id"
  xdotool "$@"
}

# Share of the area's pixels that are pure white, 0..1.
white_share() {
  convert "$1" -crop "$2" +repage -fill black +opaque white -colorspace gray \
    -format '%[fx:mean]' info:
}

# Share of the area's pixels that are clearly green (the swatter's mesh).
green_share() {
  imagick "$1" -crop "$2" +repage -fx '(g-r>0.15 && g-b>0.15) ? 1 : 0' -colorspace gray -format '%[fx:mean]' info:
}

# A reading that is no number fails: compared as text, any word would pass.
at_least() {
  awk -v a="$1" -v b="$2" 'BEGIN { if (a !~ /^[0-9]+(\.[0-9]+)?(e[-+]?[0-9]+)?$/) exit 2; exit !(a + 0 >= b + 0) }' ||
    { [ $? = 1 ] || echo "not a number: '$1'" >&2; return 1; }
}

# ImageMagick 7's convert writes a line "list" before the reading of an -fx picture, its magick does not;
# ImageMagick 6 has convert alone.
imagick() { if command -v magick >/dev/null; then magick "$@"; else convert "$@"; fi; }

start_game() {
  # From elsewhere, to show that the launcher finds the picture files on its own.
  (cd / && exec "$program" "$@") &
  game_pid=$!
}

# Mosquitoes in a screenshot of the second screen at the start: dark blobs away from the swatter and the buttons.
mosquitoes_in() {
  convert "$1" -fill white -draw "rectangle 160,160 220,355" -draw "rectangle 890,575 $side_width,$side_height" \
    -colorspace gray -threshold 99% -negate -morphology Dilate Square:3 \
    -define connected-components:verbose=true -define connected-components:area-threshold=30 \
    -connected-components 8 null: | grep -c '(255' || true
}

start_xvfb
echo "display $DISPLAY"

# Enter on the prompt as it comes: 20 mosquitoes.
start_game
prompt=$(find_window '^\+Mevo\+$') || fail "no count prompt"
keys_to "$prompt" key Return
wall=$(find_window '^Tarvosh$') || fail "no play window after the prompt"
read -r gx gy gw gh < <(xdotool getwindowgeometry --shell "$wall" | awk -F= '/^(X|Y|WIDTH|HEIGHT)=/ { printf "%s ", $2 } END { print "" }')
[ "$gx $gy $gw $gh" = "0 0 $width $height" ] || fail "play window at $gx,$gy size ${gw}x$gh, not the whole screen"

sleep 0.5
import -window root "$shots/wall-1.png"
sleep 1
import -window root "$shots/wall-2.png"
share=$(white_share "$shots/wall-1.png" "${width}x${height}+0+0")
at_least "$share" 0.9 || fail "wall only $share white"
for strip in "${width}x40+0+0" "${width}x40+0+$((height - 40))" "40x${height}+0+0" "40x${height}+$((width - 40))+0"; do
  share=$(white_share "$shots/wall-1.png" "$strip")
  at_least "$share" 0.6 || fail "edge $strip only $share white: the wall does not reach the screen's edges"
done
moved=$(compare -metric AE "$shots/wall-1.png" "$shots/wall-2.png" null: 2>&1 || true)
at_least "$moved" 200 || fail "only $moved pixels changed in a second: the mosquitoes do not fly"
echo "wall white and full-screen; $moved pixels changed between the two shots"

# The swatter's point (25, 25) comes under the pointer; its mesh head spans about 42 x 58 from its corner.
# A mosquito under the pointer swallows the move, so a few places are tried.
found=""
for place in "640 400" "300 500" "1000 300" "500 200"; do
  read -r px py <<<"$place"
  xdotool mousemove "$px" "$py"
  sleep 0.4
  import -window root "$shots/swatter.png"
  share=$(green_share "$shots/swatter.png" "40x55+$((px - 23))+$((py - 23))")
  if at_least "$share" 0.15; then found="$px,$py"; break; fi
done
[ -n "$found" ] || fail "no swatter under the pointer"
echo "swatter under the pointer at $found"

keys_to "$wall" key Escape
wait_for_exit
[ "$rc" = 0 ] || fail "Esc ended the game with exit code $rc"
echo "Esc: exit code 0"

# A count that is not a number.
start_game
prompt=$(find_window '^\+Mevo\+$') || fail "no count prompt on the second start"
keys_to "$prompt" type --delay 30 abc
keys_to "$prompt" key Return
box=$(find_window '^Application Error$') || fail "no Application Error box"
import -window root "$shots/application-error.png"
xdotool search --onlyvisible --name '^Tarvosh$' >/dev/null 2>&1 && fail "a play window opened after the bad count"
keys_to "$box" key Return
wait_for_exit
[ "$rc" = 1 ] || fail "the Application Error box ended the game with exit code $rc"
echo "abc: Application Error box, exit code 1"

# The prompt's window destroyed by another program counts as closing it: play with 20.
start_game
prompt=$(find_window '^\+Mevo\+$') || fail "no count prompt on the third start"
xdotool windowclose "$prompt"
wall=$(find_window '^Tarvosh$') || fail "no play window after the prompt was destroyed"
echo "prompt destroyed from outside: the game plays"
xdotool windowclose "$wall"
wait_for_exit
[ "$rc" = 0 ] || fail "the play window destroyed from outside left exit code $rc"
echo "play window destroyed from outside: exit code 0"

# A picture file turned into a named pipe: one box, the game flies on, and after OK the keys work
# with no window manager to give the focus back.
bin=$(dirname "$program")
pictures=$(mktemp -d)
cp "$bin"/../share/tarvosh/*.bmp "$bin"/../share/tarvosh/*.ico "$pictures"/
(cd "$pictures" && exec "$bin/../libexec/tarvosh/tarvosh") &
game_pid=$!
prompt=$(find_window '^\+Mevo\+$') || fail "no count prompt on the fourth start"
keys_to "$prompt" key Return
wall=$(find_window '^Tarvosh$') || fail "no play window on the fourth start"
rm "$pictures/hlopushka2.bmp"
mkfifo "$pictures/hlopushka2.bmp"
# The press swings the swatter, and the swing reads the pipe; a mosquito under the pointer would
# swallow the press, so a few places are tried.
other_window() { xdotool search --onlyvisible --name '^Tarvosh$' | grep -v "^$wall$" | head -n 1 || true; }
# Swats at a few places until a box comes (at most 2 seconds each); it prints the box.
swat_until_a_box() {
  local px py box
  for place in "640 400" "300 500" "1000 300" "500 200"; do
    read -r px py <<<"$place"
    xdotool mousemove "$px" "$py"
    sleep 0.3
    xdotool click 1
    for _ in $(seq 20); do
      box=$(other_window)
      [ -n "$box" ] && { echo "$box"; return 0; }
      sleep 0.1
    done
  done
  return 1
}
box=$(swat_until_a_box) || fail "no box for the named pipe"
import -window root "$shots/pipe-1.png"
sleep 0.5
import -window root "$shots/pipe-2.png"
moved=$(compare -metric AE "$shots/pipe-1.png" "$shots/pipe-2.png" null: 2>&1 || true)
at_least "$moved" 200 || fail "only $moved pixels changed behind the box: the game froze"
read -r bx by < <(xdotool getwindowgeometry --shell "$box" | awk -F= '/^(X|Y)=/ { printf "%s ", $2 } END { print "" }')
read -r bw bh < <(xdotool getwindowgeometry --shell "$box" | awk -F= '/^(WIDTH|HEIGHT)=/ { printf "%s ", $2 } END { print "" }')
xdotool mousemove $((bx + bw - 50)) $((by + bh - 22)) click 1  # OK, at the box's bottom right
for _ in $(seq 50); do
  [ -z "$(other_window)" ] && break
  sleep 0.1
done
sleep 0.3
xdotool key Escape
wait_for_exit
[ "$rc" = 0 ] || fail "Esc after the pipe's box: exit code $rc"
rm -rf "$pictures"
echo "named pipe: one box, the game flew on ($moved pixels), Esc after OK: exit code 0"

# The prompt comes centred on the screen the game will cover.
start_game --screen 1
prompt=$(find_window '^\+Mevo\+$') || fail "no prompt with --screen 1"
geometry=$(xdotool getwindowgeometry "$prompt" | tr -s ' \n' ' ')
read -r x y w h < <(echo "$geometry" | sed -E 's/.*Position: ([0-9]+),([0-9]+) \(screen: 1\) Geometry: ([0-9]+)x([0-9]+).*/\1 \2 \3 \4/')
[ $((2 * x + w - side_width)) -ge -2 ] && [ $((2 * x + w - side_width)) -le 2 ] &&
  [ $((2 * y + h - side_height)) -ge -2 ] && [ $((2 * y + h - side_height)) -le 2 ] ||
  fail "with --screen 1 the prompt is not centred on that screen: $geometry"
kill "$game_pid"
wait "$game_pid" 2>/dev/null || true
game_pid=""
echo "--screen 1: the prompt centred on the second screen"

# In an empty folder every picture is missing: after a swat each box in turn takes the keyboard with no window
# manager and nobody giving it the focus, so Enter closes it; then Esc ends the game. The first box gets the
# keyboard back even after another program gave it to the play window under the box.
empty=$(mktemp -d)
(cd "$empty" && exec "$bin/../libexec/tarvosh/tarvosh" -n 20) &
game_pid=$!
wall=$(find_window '^Tarvosh$') || fail "no play window in an empty folder"
boxes=0
swat_until_a_box >/dev/null || fail "no box for the missing pictures"
sleep 0.3
xdotool windowfocus --sync "$wall"
while box=$(other_window) && [ -n "$box" ]; do
  [ "$boxes" -lt 10 ] || fail "more than 10 boxes"
  xdotool key Return
  for _ in $(seq 30); do
    [ "$(other_window)" != "$box" ] && break
    sleep 0.1
  done
  [ "$(other_window)" != "$box" ] || fail "Enter did not close the box (the keyboard is with $(xdotool getwindowfocus))"
  boxes=$((boxes + 1))
done
sleep 0.3
xdotool key Escape
wait_for_exit
[ "$rc" = 0 ] || fail "Esc after the boxes of the empty folder: exit code $rc"
rm -rf "$empty"
echo "empty folder: Enter closed each of $boxes boxes, then Esc: exit code 0"

# The count and the screen from the command line: no prompt, the second X screen covered, five mosquitoes.
start_game -n 5 --screen 1
wall=$(find_window '^Tarvosh$') || fail "no play window with -n 5 --screen 1"
xdotool search --name '^\+Mevo\+$' >/dev/null 2>&1 && fail "-n 5 still asked for the count"
geometry=$(xdotool getwindowgeometry "$wall" | tr -s ' \n' ' ')
case "$geometry" in
  *"Position: 0,0 (screen: 1) Geometry: ${side_width}x${side_height}"*) ;;
  *) fail "with --screen 1 the play window is at: $geometry" ;;
esac
# Qt may set the icon just after the window shows. grep reads all of xprop's long output: with pipefail, a
# grep -q leaving early would fail the pipe with xprop's SIGPIPE.
icon=""
for _ in $(seq 50); do
  if xprop -id "$wall" _NET_WM_ICON 2>/dev/null | grep 'Icon (32 x 32)' >/dev/null; then icon=set; break; fi
  sleep 0.1
done
[ -n "$icon" ] || fail "the play window carries no 32 x 32 icon"
# A compositing window manager is asked to leave the full-screen wall alone.
bypass=$(xprop -id "$wall" _NET_WM_BYPASS_COMPOSITOR 2>/dev/null || true)
[ "$bypass" = "_NET_WM_BYPASS_COMPOSITOR(CARDINAL) = 1" ] || fail "the play window does not ask to bypass the compositor: $bypass"
# In one shot two mosquitoes may cross or pass under the swatter or the buttons (fewer seen), and now and
# then one falls apart in two (more seen). One may also linger under the buttons for a second or two, more
# so on a loaded machine: shots go on until five show in one, up to fifteen, and more than five may show in
# one shot of each five taken.
counts=()
exact=0
for shot in $(seq 15); do
  DISPLAY="$DISPLAY.1" import -window root "$shots/side-$shot.png"
  counts+=("$(mosquitoes_in "$shots/side-$shot.png")")
  [ "${counts[-1]}" = 5 ] && exact=$((exact + 1))
  [ "$exact" -ge 1 ] && [ "$shot" -ge 5 ] && break
  sleep 0.3
done
more=$(printf '%s\n' "${counts[@]}" | awk '$1 > 5' | wc -l)
[ "$exact" -ge 1 ] && [ $((more * 5)) -le ${#counts[@]} ] || fail "-n 5 shows ${counts[*]} mosquitoes in ${#counts[@]} shots"
keys_to "$wall" key Escape
wait_for_exit
[ "$rc" = 0 ] || fail "Esc ended the game with exit code $rc"
echo "-n 5 --screen 1: no prompt, the second screen covered, the icon set, 5 mosquitoes"

# What only prints prints nothing else: no word on the banner's face, on stdout or stderr. Qt's own
# warning without XDG_RUNTIME_DIR is not the game's, and a session always has one.
runtime=$(mktemp -d)
chmod 700 "$runtime"
for args in --help --version --list-screens "-n abc"; do
  rc=0
  # shellcheck disable=SC2086 # the arguments are split on purpose
  XDG_RUNTIME_DIR=$runtime "$program" $args >"$shots/own.out" 2>"$shots/own.err" || rc=$?
  case "$args" in
    "-n abc") [ "$rc" = 2 ] && [ ! -s "$shots/own.out" ] && [ "$(head -c 16 "$shots/own.err")" = "tarvosh: the cou" ] &&
                [ "$(wc -l <"$shots/own.err")" = 2 ] || fail "$args: exit code $rc, stderr: $(cat "$shots/own.err")" ;;
    *) [ "$rc" = 0 ] && [ -s "$shots/own.out" ] && [ ! -s "$shots/own.err" ] ||
         fail "$args: exit code $rc, stderr: $(cat "$shots/own.err")" ;;
  esac
done
rm -rf "$runtime"
echo "--help, --version, --list-screens, -n abc: their own output only"

# The same seed and the same moves at the same ticks play the same game. The game's timers tick only when
# the test writes a byte to its stdin, every running timer once a byte: no clock of the machine's decides.
steps=$(mktemp -u)
mkfifo "$steps"
seeded_game() {
  local seed=$1 shot=$2
  # Opened both ways, the pipe neither blocks its opening nor ends while the game reads it.
  exec 4<>"$steps"
  (cd / && exec "$stepped" --pictures "$(dirname "$stepped")" --seed "$seed" -n 30 --verbose \
    <"$steps" 4>&- 2>"$shots/seed-$seed.err") &
  game_pid=$!
  wall=$(find_window '^Tarvosh$' "$game_pid") || fail "no play window with --seed $seed"
  sleep 0.5
  ticks() {
    for _ in $(seq "$1"); do
      printf . >&4
      sleep 0.1
    done
  }
  # With seed 42 a mosquito's corner lies under the swatter there at tick 10, away from the pointer.
  ticks 10
  xdotool mousemove 478 335
  sleep 0.2
  xdotool click 1
  sleep 0.2
  ticks 6
  sleep 0.3
  import -window root "$shot"
  keys_to "$wall" key Escape
  wait_for_exit
  exec 4>&-
  [ "$rc" = 0 ] || fail "Esc ended the game of seed $seed with exit code $rc"
}
seeded_game 42 "$shots/seed-42-a.png"
seeded_game 42 "$shots/seed-42-b.png"
seeded_game 43 "$shots/seed-43.png"
rm -f "$steps"
grep -qx 'tarvosh: seed 42' "$shots/seed-42.err" || fail "--verbose did not say the seed: $(cat "$shots/seed-42.err")"
red=$(imagick "$shots/seed-42-a.png" -fx '(r>0.6 && g<0.2 && b<0.2) ? 1 : 0' -colorspace gray -format '%[fx:mean*w*h]' info:)
at_least "$red" 300 || fail "the swat of seed 42 splashed only $red red pixels: it missed"
same=$(compare -metric AE "$shots/seed-42-a.png" "$shots/seed-42-b.png" null: 2>&1 || true)
[ "$same" = 0 ] || fail "seed 42 played twice differs in $same pixels"
other=$(compare -metric AE "$shots/seed-42-a.png" "$shots/seed-43.png" null: 2>&1 || true)
at_least "$other" 1000 || fail "seeds 42 and 43 differ in only $other pixels"
echo "--seed 42 twice: the same screen ($red red pixels of the swat); seed 43: $other pixels differ"

# What leaves no display to play on, and a usage error with none: the documented exit code and the message
# (one line for a display), no crash. An Xvfb of two screens: the first of 24-bit colour, the second of 8.
kill "$xvfb_pid"; wait "$xvfb_pid" 2>/dev/null || true
fifo=$(mktemp -u); mkfifo "$fifo"
Xvfb -displayfd 3 -screen 0 640x480x24 -screen 1 640x480x8 -nolisten tcp -noreset 3>"$fifo" >/dev/null 2>&1 &
xvfb_pid=$!
read -r -t 20 number <"$fifo" || fail "the 8-bit Xvfb did not start"
rm -f "$fifo"
runtime=$(mktemp -d)  # else Qt says on stderr it has none
# name|exit code|what the message says|environment and arguments, @ for the display
while IFS='|' read -r name code says run; do
  rc=0
  # shellcheck disable=SC2086 # the words of the case
  message=$(env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u DISPLAY XDG_RUNTIME_DIR="$runtime" ${run//@/:$number} \
    2>&1 >/dev/null) || rc=$?
  [ "$rc" = "$code" ] || fail "$name: exit code $rc ($message)"
  [ "$code" = 2 ] || [ "$(printf '%s\n' "$message" | wc -l)" = 1 ] || fail "$name: not one line: $message"
  case "$message" in *"$says"*) ;; *) fail "$name: does not say '$says': $message" ;; esac
  echo "$name: exit code $rc, $(printf '%s\n' "$message" | head -n 1)"
done <<CASES
no display|1|at least 16-bit|$program -n 5
an 8-bit display|1|has 8-bit colour|DISPLAY=@.1 $program -n 5
an 8-bit screen chosen|1|the screen 1 (screen) has 8-bit colour|DISPLAY=@ $program -n 5 --screen 1
a stale Wayland display|1|does not answer and DISPLAY is not set|WAYLAND_DISPLAY=nonexistent $program -n 5
a scale factor of 0|1|(is QT_SCALE_FACTOR or QT_SCREEN_SCALE_FACTORS right?)|DISPLAY=@ QT_SCALE_FACTOR=0 $program -n 5
a scale factor of -1|1|measures -640 x -480|DISPLAY=@ QT_SCALE_FACTOR=-1 $program -n 5
an unknown option without a display|2|Unknown option 'bogus'|$program --bogus
CASES
rm -rf "$runtime"
