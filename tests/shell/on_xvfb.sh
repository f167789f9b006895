#!/usr/bin/env bash
# Runs a command on a fresh Xvfb screen of its own (its process in TARVOSH_XVFB_PID) and passes on its exit code.
# Usage: on_xvfb.sh WIDTHxHEIGHT COMMAND [ARGS...]
set -euo pipefail
size=$1
shift
command -v Xvfb >/dev/null || { echo "SKIP: Xvfb is missing (tools/install-deps --test)"; exit 77; }

fifo=$(mktemp -u)
mkfifo "$fifo"
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset -br 3>"$fifo" >/dev/null 2>&1 &
xvfb_pid=$!
trap 'kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true' EXIT
# Xvfb picks a free display itself and tells it: no race with another run choosing the same one.
# Without -noreset the server resets whenever its last client goes, and a test that connects again
# in that moment is refused.
read -r -t 20 number <"$fifo" || number=""
rm -f "$fifo"
[ -n "$number" ] || { echo "FAIL: Xvfb did not start"; exit 1; }
DISPLAY=":$number" TARVOSH_XVFB_PID=$xvfb_pid "$@"
