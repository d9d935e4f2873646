#!/usr/bin/env bash
# Builds the Debian package into a scratch folder and checks what it
# declares and holds: its run-time dependencies, the program, the desktop
# entry and the README.
# Usage: package_test.sh CPACK_CONFIG
set -euo pipefail
config=$1
workdir=$(mktemp -d)
trap 'rm -rf "$workdir"' EXIT

cpack --config "$config" -B "$workdir" > "$workdir/cpack.log" 2>&1 || { cat "$workdir/cpack.log"; exit 1; }
deb=$(ls "$workdir"/tarnwick_*.deb)

fail() { echo "package: $*"; exit 1; }
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libqt6gui6 libqt6core6 qt6-qpa-plugins fonts-liberation2; do
  grep -qw -- "$needed" <<< "$depends" || fail "does not depend on $needed ($depends)"
done
contents=$(dpkg-deb -c "$deb")
for path in ./usr/bin/tarnwick ./usr/share/applications/tarnwick.desktop \
            ./usr/share/doc/tarnwick/README.md ./usr/share/doc/tarnwick/docs/window.png; do
  grep -q -- " $path\$" <<< "$contents" || fail "does not hold $path"
done
mkdir "$workdir/root"
dpkg-deb -x "$deb" "$workdir/root"
entry="$workdir/root/usr/share/applications/tarnwick.desktop"
grep -qx 'Name=Tarnwick' "$entry" || fail "desktop entry has no Name=Tarnwick"
grep -qx 'Exec=tarnwick' "$entry" || fail "desktop entry does not start tarnwick"
grep -q '^Categories=.*Education;.*Science;' "$entry" || fail "desktop entry is not under Education and Science"
echo "package: $(basename "$deb") declares its dependencies and holds the program, entry and README"
