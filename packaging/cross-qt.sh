#!/usr/bin/env bash
# Builds a static Qt for another platform from Debian's own qt6-base source
# (the same version as the host's Qt, whose moc, rcc and uic it uses), with
# one of Debian's cross compilers. TARGET is a folder beside this script
# (windows, web) that holds:
#   qt-target.sh              sets `name` (the cache folder's suffix),
#                             `prefix_variable` (the variable that may name
#                             another folder for it) and `toolchain` (the
#                             CMake toolchain file), and may prepare the
#                             compiler's environment
#   qt-configure-options.txt  the CMake options, one a line
#   qt-patches/*.patch        fixes of Qt's source for that platform, if
#                             any (patch -p1 from the source's top), applied
#                             in the order of their names to a copy of the
#                             source beside the build
#
# The result lives outside the repository, in that variable's folder
# (default ~/.cache/tarnwick/qt-<version>-<name>), and is reused as long as the recipe
# (the configure options, the toolchain file, the compiler's version where
# the target names one, the patches, and the source package's version) has
# not changed.
# Usage: cross-qt.sh TARGET [--prefix | --check]
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
target_dir=$here/$1
cache=${TARNWICK_CACHE:-$HOME/.cache/tarnwick}
src_version=$(dpkg-query -W -f='${Version}' qt6-base-dev-tools)   # e.g. 6.4.2+dfsg-10
upstream=${src_version%%+*}
compiler_version=
# shellcheck source=windows/qt-target.sh
. "$target_dir/qt-target.sh"
prefix=${!prefix_variable:-$cache/qt-$upstream-$name}
work=$cache/qt-$upstream-$name-build

# The configure options: those of the options file, and where the host's Qt
# is, whose moc, rcc and uic the cross build uses.
mapfile -t options < <(grep -v -e '^#' -e '^$' "$target_dir/qt-configure-options.txt")
options+=("-DQT_HOST_PATH=$(qmake6 -query QT_HOST_PREFIX)" "-DQT_HOST_PATH_CMAKE_DIR=$(qmake6 -query QT_HOST_LIBS)/cmake")

mapfile -t patches < <(find "$target_dir/qt-patches" -maxdepth 1 -name '*.patch' 2>/dev/null | LC_ALL=C sort)

recipe=$( { printf '%s\n' "${options[@]}"; cat "$toolchain"; echo "$src_version"
            [ ${#patches[@]} = 0 ] || cat "${patches[@]}"
            [ -z "$compiler_version" ] || echo "$compiler_version"; } | sha256sum | cut -d' ' -f1)
up_to_date() { [ -f "$prefix/tarnwick-recipe" ] && [ "$(cat "$prefix/tarnwick-recipe")" = "$recipe" ]; }

# --prefix: where the Qt is (or will be); --check: whether it is there and
# up to date, without building.
case ${2:-} in
  --prefix) echo "$prefix"; exit 0 ;;
  --check) up_to_date; exit ;;
esac
if up_to_date; then
  echo "Qt for $name is up to date in $prefix"
  exit 0
fi

jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}

# Debian's qt6-base source package, of the host Qt's version.
srcdir=$("$here/windows/fetch-source.sh" qt6-base-dev-tools "$cache/qt6-base-source")
echo "Qt source: $srcdir"

# The patched copy, made again from the source when the patches or the
# source changed. The files that the patches change now or changed before
# are touched, so that the build compiles again what was made from them.
if [ ${#patches[@]} -gt 0 ]; then
  patched=$work/source
  applied=$( { echo "$src_version"; cat "${patches[@]}"; } | sha256sum | cut -d' ' -f1)
  if [ "$(cat "$patched.applied" 2>/dev/null)" != "$applied" ]; then
    changed_files() { sed -n 's|^+++ [^/]*/\([^[:space:]]*\).*|\1|p' "$@"; }
    previous=$(changed_files "$patched.patches" 2>/dev/null || true)
    rm -rf "$patched" "$patched.applied"
    mkdir -p "$work"
    cp -a "$srcdir" "$patched"
    for p in "${patches[@]}"; do
      echo "Qt source patched with $(basename "$p")"
      patch -d "$patched" -p1 --forward --batch --quiet < "$p"
    done
    for f in $previous $(changed_files "${patches[@]}"); do
      [ ! -e "$patched/$f" ] || touch "$patched/$f"
    done
    cat "${patches[@]}" > "$patched.patches"
    echo "$applied" > "$patched.applied"
  fi
  srcdir=$patched
fi

# ccache, where there is one, makes a rebuild after a small change quick.
command -v ccache > /dev/null && options+=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
rm -rf "$prefix.partial"
grep -qx "CMAKE_HOME_DIRECTORY:INTERNAL=$srcdir" "$work/build/CMakeCache.txt" 2>/dev/null || rm -rf "$work/build"
# Configured afresh from the recipe: an option taken out of it would stay
# in the old cache. The objects stay, and only those whose command changed
# are built again.
rm -f "$work/build/CMakeCache.txt"
cmake -S "$srcdir" -B "$work/build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_INSTALL_PREFIX="$prefix.partial" "${options[@]}"
cmake --build "$work/build" -j "$jobs"
cmake --install "$work/build"

# Qt's licence texts, the copyright of Debian's source package (which names
# the third-party code built in: FreeType, HarfBuzz, PCRE2, libpng, zlib) and
# the exact source it was built from go with it.
mkdir -p "$prefix.partial/share/tarnwick"
cp "$srcdir/LICENSES/LGPL-3.0-only.txt" "$srcdir/LICENSES/GPL-3.0-only.txt" \
   "$prefix.partial/share/tarnwick/"
cp "$srcdir/debian/copyright" "$prefix.partial/share/tarnwick/qt-copyright.txt"
echo "Debian source package qt6-base $src_version" > "$prefix.partial/share/tarnwick/qt-source.txt"

echo "$recipe" > "$prefix.partial/tarnwick-recipe"
rm -rf "$prefix"; mv "$prefix.partial" "$prefix"
echo "Qt for $name installed in $prefix"
