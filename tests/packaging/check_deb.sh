#!/usr/bin/env bash
# The .deb from cpack: lintian finds no error in it, the game is in /usr/games, and dpkg worked out its libraries.
# Usage: check_deb.sh <build folder> <install prefix of the build> <folder for the package>
set -euo pipefail

build=$1
prefix=$2
out=$3

fail() { echo "FAIL: $*"; exit 1; }

if [ "$prefix" != /usr ]; then
  echo "SKIP: a .deb needs a build for /usr (configure with -DCMAKE_INSTALL_PREFIX=/usr)"
  exit 77
fi
for tool in cpack lintian dpkg-deb dpkg-shlibdeps; do
  command -v "$tool" >/dev/null || fail "$tool is missing (tools/install-deps --test)"
done

rm -rf "$out"
(cd "$build" && cpack -G DEB -B "$out" >"$out.log" 2>&1) || { cat "$out.log"; fail "cpack failed"; }
deb=$(ls "$out"/tarvosh_*.deb)
echo "package: $deb"

contents=$(dpkg-deb -c "$deb")
for file in ./usr/games/tarvosh ./usr/share/man/man6/tarvosh.6.gz ./usr/share/doc/tarvosh/copyright \
            ./usr/share/doc/tarvosh/changelog.gz ./usr/share/icons/hicolor/256x256/apps/tarvosh.png; do
  grep -q " $file\$" <<<"$contents" || fail "$file is not in the package"
done
depends=$(dpkg-deb -f "$deb" Depends)
grep -q libqt6widgets6 <<<"$depends" || fail "Depends does not name Qt's widgets library: $depends"
recommends=$(dpkg-deb -f "$deb" Recommends)
grep -q '^qt6-wayland' <<<"$recommends" || fail "Recommends: $recommends"
echo "Recommends: $recommends"
echo "Depends: $depends"

# Lintian's own exit code also counts warnings; errors are what fail the package here, the rest is shown.
report=$(lintian --display-info "$deb" 2>&1 | grep -v '^running with root privileges' || true)
[ -n "$report" ] && echo "$report"
if grep -q '^E: ' <<<"$report"; then fail "lintian found errors"; fi
echo "lintian: no errors"
