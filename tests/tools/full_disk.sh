#!/usr/bin/env bash
# A snapshot onto a full disk: exit code 1 and its message, the old file kept whole and no temporary left;
# a trace there and the seed onto /dev/full: exit code 1.
# Runs in a mount namespace of its own, with a 16 KiB tmpfs that vanishes with it.
# Usage: full_disk.sh <tarvosh-replay> <picture folder>
set -euo pipefail
replay=$1
pictures=$2
if [ "${IN_OWN_MOUNTS:-}" != 1 ]; then
  unshare --mount true 2>/dev/null || { echo "SKIP: cannot make a mount namespace here"; exit 77; }
  IN_OWN_MOUNTS=1 exec unshare --mount "$0" "$@"
fi
fail() { echo "FAIL: $*"; exit 1; }

work=$(mktemp -d)
trap 'umount "$work/disk" 2>/dev/null || true; rm -rf "$work"' EXIT
mkdir "$work/disk"
mount -t tmpfs -o size=16k tmpfs "$work/disk" || { echo "SKIP: cannot mount a tmpfs"; exit 77; }
echo old >"$work/disk/wall.png"
printf 'count 100\nseed 1\nfiles %s\ntick 30\nsnapshot %s\n' "$pictures" "$work/disk/wall.png" >"$work/s.scenario"
rc=0
"$replay" "$work/s.scenario" 2>"$work/err" || rc=$?
[ "$rc" = 1 ] || fail "exit code $rc on a full disk: $(cat "$work/err")"
grep -q "cannot write the snapshot" "$work/err" || fail "no message: $(cat "$work/err")"
[ "$(cat "$work/disk/wall.png")" = old ] || fail "the old snapshot was overwritten"
[ "$(ls -A "$work/disk")" = wall.png ] || fail "left behind: $(ls -A "$work/disk")"
printf 'count 20\nseed 1\ntick 300\n' >"$work/t.scenario"
rc=0
"$replay" "$work/t.scenario" --trace "$work/disk/t.json" 2>"$work/err" || rc=$?
[ "$rc" = 1 ] || fail "exit code $rc for a trace on a full disk: $(cat "$work/err")"
grep -q "could not be written" "$work/err" || fail "no message for the trace: $(cat "$work/err")"
printf 'count 1\ntick 1\n' >"$work/seed.scenario"  # a seed drawn, and printed
rc=0
"$replay" "$work/seed.scenario" >/dev/full 2>/dev/null || rc=$?
[ "$rc" = 1 ] || fail "exit code $rc with the seed lost on /dev/full"
echo "full disk: exit code 1, old file kept, nothing left behind; a trace there and a seed on /dev/full: exit code 1"
