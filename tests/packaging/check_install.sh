#!/usr/bin/env bash
# cmake --install into a prefix with a space in it: the launcher runs from anywhere with its arguments, every
# file is in place, and the uninstall target takes them all away again.
# Usage: check_install.sh <build folder> <bin folder under the prefix> <version> <icon sizes, as a CMake list>
#        <application id>
set -euo pipefail

build=$1
bindir=$2
version=$3
IFS=';' read -r -a icon_sizes <<<"$4"
app_id=$5
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix="$work/a prefix"

fail() { echo "FAIL: $*"; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null
answer=$(cd / && "$prefix/$bindir/tarvosh" --version) || fail "the installed launcher failed"
[ "$answer" = "tarvosh $version" ] || fail "--version through the launcher said '$answer'"
echo "launcher: $answer"

expected=(
  "$bindir/tarvosh" share/tarvosh/hlopushka.bmp share/tarvosh/hlopushka2.bmp share/tarvosh/killed.ico
  share/tarvosh/pyatno.bmp share/man/man6/tarvosh.6.gz "share/applications/$app_id.desktop"
  "share/metainfo/$app_id.metainfo.xml" share/doc/tarvosh/copyright
)
for size in "${icon_sizes[@]}"; do
  expected+=("share/icons/hicolor/${size}x${size}/apps/tarvosh.png")
  [ "$(identify -format '%wx%h' "$prefix/share/icons/hicolor/${size}x${size}/apps/tarvosh.png")" = "${size}x${size}" ] ||
    fail "the ${size}x${size} icon has the wrong size"
done
for file in "${expected[@]}"; do
  [ -f "$prefix/$file" ] || fail "$file is not installed"
done
echo "installed: ${#expected[@]} files checked"

cmake --build "$build" --target uninstall >/dev/null
left=$(find "$prefix" -type f)
[ -z "$left" ] || fail "left after uninstall: $left"
echo "uninstall: no file left"
