#!/usr/bin/env bash
# Builds the Windows Installer package of Tarnwick with wixl (Debian's
# msitools) from packaging/windows/tarnwick.wxs and the folder of the zip.
#
# The ProductCode is a name-based UUID of the version, so every version is a
# new product that replaces the older one, and a rebuild of one version is
# the same product; the package code (which Windows Installer requires to
# differ between any two different packages) is one of everything that goes
# into the package.
#
# Usage: build-msi.sh STAGE_DIR ICON.ico VERSION OUTPUT.msi
set -euo pipefail

if [ $# -ne 4 ]; then
  echo "usage: $0 STAGE_DIR ICON.ico VERSION OUTPUT.msi" >&2
  exit 2
fi
stage=$(realpath "$1") icon=$(realpath "$2") version=$3 output=$4
here=$(cd "$(dirname "$0")" && pwd)
source=$here/tarnwick.wxs

# Windows Installer reads major.minor.build, each field at most 255, 255 and
# 65535.
if ! [[ $version =~ ^([0-9]+)\.([0-9]+)\.([0-9]+)$ ]] ||
   [ "${BASH_REMATCH[1]}" -gt 255 ] || [ "${BASH_REMATCH[2]}" -gt 255 ] || [ "${BASH_REMATCH[3]}" -gt 65535 ]; then
  echo "$0: the version must be major.minor.patch (at most 255.255.65535), not '$version'" >&2
  exit 2
fi
[ -f "$stage/tarnwick.exe" ] || { echo "$0: no tarnwick.exe in $stage" >&2; exit 1; }
[ -f "$icon" ] || { echo "$0: no icon $icon" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The files of the zip but tarnwick.exe (which the WiX source names itself):
# one component each, in folders as in the zip. Names are derived from the
# paths, so the same file keeps its component from version to version.
python3 - "$stage" > "$work/files.wxs" <<'PY'
import hashlib, os, sys
from xml.sax.saxutils import quoteattr

stage = sys.argv[1]
def ident(kind, path):
    return kind + hashlib.sha256(path.encode()).hexdigest()[:32]

def folder(rel, depth):
    pad = '  ' * depth
    full = os.path.join(stage, rel)
    for name in sorted(os.listdir(full)):
        path = os.path.join(rel, name) if rel else name
        if os.path.isdir(os.path.join(full, name)):
            print(f'{pad}<Directory Id="{ident("d", path)}" Name={quoteattr(name)}>')
            folder(path, depth + 1)
            print(f'{pad}</Directory>')
        elif path != 'tarnwick.exe':
            components.append(ident('c', path))
            print(f'{pad}<Component Id="{components[-1]}" Guid="*" Win64="yes">')
            print(f'{pad}  <File Id="{ident("f", path)}" Name={quoteattr(name)} KeyPath="yes" '
                  f'Source={quoteattr("stage/" + path)}/>')
            print(f'{pad}</Component>')

components = []
print('<?xml version="1.0" encoding="utf-8"?>')
print('<Wix xmlns="http://schemas.microsoft.com/wix/2006/wi">')
print('  <Fragment>')
print('    <DirectoryRef Id="INSTALLDIR">')
folder('', 3)
print('    </DirectoryRef>')
print('    <ComponentGroup Id="ProgramFiles">')
for c in components:
    print(f'      <ComponentRef Id="{c}"/>')
print('    </ComponentGroup>')
print('  </Fragment>')
print('</Wix>')
PY

upgrade_code=$(grep -o 'UpgradeCode="[0-9A-F-]*"' "$source" | cut -d'"' -f2)
uuid5() { python3 -c 'import sys, uuid; print("{%s}" % str(uuid.uuid5(uuid.UUID(sys.argv[1]), sys.argv[2])).upper())' "$@"; }
product_code=$(uuid5 "$upgrade_code" "Tarnwick $version")
contents=$( { echo "$version"; cat "$source" "$icon"; (cd "$stage" && find . -type f | LC_ALL=C sort | xargs -d '\n' sha256sum); } |
            sha256sum | cut -d' ' -f1)
package_code=$(uuid5 "$upgrade_code" "package $contents")

# wixl finds files only by paths relative to its folder or the sources'.
ln -s "$stage" "$work/stage"
ln -s "$icon" "$work/tarnwick.ico"
(cd "$work" && wixl --arch x64 -D Version="$version" -D ProductCode="$product_code" -D StageDir=stage \
                    -D IconFile=tarnwick.ico -o tarnwick.msi "$source" files.wxs)
# wixl writes the root HKMU as 4; Windows Installer's number for it is -1.
msibuild "$work/tarnwick.msi" -q 'UPDATE `Registry` SET `Root` = -1 WHERE `Root` = 4'
msibuild "$work/tarnwick.msi" -s "Tarnwick $version, a teaching program for quantitative genetics" \
         "The Tarnwick developers" "x64;1033" "$package_code"
mv "$work/tarnwick.msi" "$output"
