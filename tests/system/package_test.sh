#!/usr/bin/env bash
# Builds the Debian package into a scratch folder and checks it as a
# distribution would: lintian (no error, no warning), the desktop entry, the
# AppStream metainfo, Depends computed from the binary, Recommends, the type
# of example files, and what it holds (the translations among it).
# Nothing is installed: the package is only unpacked in the scratch folder.
# Usage: package_test.sh CPACK_CONFIG
set -euo pipefail
config=$1
workdir=$(mktemp -d)
trap 'rm -rf "$workdir"' EXIT

cpack --config "$config" -B "$workdir" > "$workdir/cpack.log" 2>&1 || { cat "$workdir/cpack.log"; exit 1; }
deb=$(ls "$workdir"/tarnwick_*.deb)

failed=0
fail() { echo "package: $*"; failed=1; }

# lintian as a distribution runs it; informational tags are printed only.
if ! lintian --fail-on error,warning --info "$deb" > "$workdir/lintian.log" 2>&1; then
  fail "lintian reports errors or warnings:"
fi
grep -v 'running with root privileges' "$workdir/lintian.log" || true

# Depends: what dpkg-shlibdeps found the binary to need, with versions, plus
# what it loads at run time.
depends=$(dpkg-deb -f "$deb" Depends)
for needed in 'libc6 (>= ' 'libstdc++6 (>= ' 'libqt6core6 (>= ' 'libqt6gui6 (>= ' 'libqt6widgets6 (>= ' \
              qt6-qpa-plugins fonts-liberation2; do
  grep -qF -- "$needed" <<< "$depends" || fail "Depends lacks \"$needed\": $depends"
done

# Qt's own translations are recommended: the window is translated without them.
recommends=$(dpkg-deb -f "$deb" Recommends)
grep -qw qt6-translations-l10n <<< "$recommends" || fail "Recommends lacks qt6-translations-l10n: $recommends"
if grep -qw qt6-translations-l10n <<< "$depends"; then fail "Depends requires qt6-translations-l10n: $depends"; fi

contents=$(dpkg-deb -c "$deb")
for language in de es fr pt_BR; do
  grep -q -- " ./usr/share/tarnwick/translations/tarnwick_$language.qm\$" <<< "$contents" ||
    fail "does not hold the translation tarnwick_$language.qm"
done
for path in ./usr/bin/tarnwick ./usr/share/applications/tarnwick.desktop \
            ./usr/share/man/man1/tarnwick.1.gz ./usr/share/doc/tarnwick/copyright \
            ./usr/share/doc/tarnwick/changelog.gz ./usr/share/metainfo/org.example.tarnwick.metainfo.xml \
            ./usr/share/icons/hicolor/scalable/apps/tarnwick.svg \
            ./usr/share/doc/tarnwick/README.md ./usr/share/doc/tarnwick/docs/window.png \
            ./usr/share/doc/tarnwick/docs/tooltip.png ./usr/share/mime/packages/tarnwick-example.xml; do
  grep -q -- " $path\$" <<< "$contents" || fail "does not hold $path"
done

root="$workdir/root"
mkdir "$root"
dpkg-deb -x "$deb" "$root"

entry="$root/usr/share/applications/tarnwick.desktop"
desktop-file-validate "$entry" || fail "desktop-file-validate rejects the desktop entry"
grep -qx 'Exec=tarnwick %f' "$entry" || fail "desktop entry does not start tarnwick with the file opened"
grep -qx 'MimeType=application/x-tarnwick-example;' "$entry" || fail "desktop entry does not open example files"
grep -qx 'Icon=tarnwick' "$entry" || fail "desktop entry does not name the icon"
grep -q '^Keywords=.' "$entry" || fail "desktop entry has no Keywords"
# One main category, so that the program shows once in a menu.
main_categories=$(sed -n 's/^Categories=//p' "$entry" | tr ';' '\n' |
  grep -cxE 'AudioVideo|Audio|Video|Development|Education|Game|Graphics|Network|Office|Science|Settings|System|Utility' || true)
[ "$main_categories" -eq 1 ] || fail "desktop entry has $main_categories main categories"

appstreamcli validate --no-net "$root/usr/share/metainfo/org.example.tarnwick.metainfo.xml" ||
  fail "appstreamcli rejects the metainfo"
grep -q '<project_license>MIT</project_license>' "$root/usr/share/metainfo/org.example.tarnwick.metainfo.xml" ||
  fail "the metainfo does not name the MIT licence"

# The icons rendered at build time: a PNG of each size in its folder.
for dir in "$root"/usr/share/icons/hicolor/*x*/apps; do
  size=${dir%/apps}; size=${size##*/}
  png="$dir/tarnwick.png"
  read -r w1 w2 w3 w4 h1 h2 h3 h4 < <(od -An -tu1 -j16 -N8 "$png")
  actual="$(( (w1 << 24) | (w2 << 16) | (w3 << 8) | w4 ))x$(( (h1 << 24) | (h2 << 16) | (h3 << 8) | h4 ))"
  [ "$actual" = "$size" ] || fail "$png is $actual"
done
[ "$(ls -d "$root"/usr/share/icons/hicolor/*x*/apps | wc -l)" -ge 4 ] || fail "too few icon sizes"

# One version throughout: the package's, the changelog's newest entry, the
# manual page's and the metainfo's newest release (on the changelog's date).
version=$(dpkg-deb -f "$deb" Version)
zcat "$root/usr/share/doc/tarnwick/changelog.gz" | head -1 | grep -qF "tarnwick ($version)" ||
  fail "the changelog's newest entry is not for $version"
zcat "$root/usr/share/man/man1/tarnwick.1.gz" | head -1 | grep -qF "\"Tarnwick $version\"" ||
  fail "the manual page is not of $version"
changelog_date=$(zcat "$root/usr/share/doc/tarnwick/changelog.gz" | sed -n 's/^ -- .*  //p' | head -1)
release="<release version=\"$version\" date=\"$(date -u -d "$changelog_date" +%Y-%m-%d)\"/>"
grep -qF "$release" "$root/usr/share/metainfo/org.example.tarnwick.metainfo.xml" ||
  fail "the metainfo's newest release is not $release"

grep -q '^Copyright: .*Tarnwick' "$root/usr/share/doc/tarnwick/copyright" || fail "copyright names no holder"
grep -q 'MIT licence' "$root/usr/share/doc/tarnwick/copyright" || fail "copyright does not name the MIT licence"
grep -q 'LGPL-3' "$root/usr/share/doc/tarnwick/copyright" || fail "copyright does not name Qt's licence"

# The package's type, in a MIME database of its own (nothing is installed on
# this machine): an example file is of that type. Without a desktop xdg-mime
# asks file(1), which knows only the system's types; as on GNOME it asks gio,
# which reads the database named by XDG_DATA_DIRS.
mkdir -p "$workdir/data/mime/packages"
cp "$root/usr/share/mime/packages/tarnwick-example.xml" "$workdir/data/mime/packages/"
update-mime-database "$workdir/data/mime"
cat > "$workdir/lesson.tarnwick" <<'EXAMPLE'
{
  "format": "tarnwick-example",
  "version": 1,
  "current_gene": "Gene A",
  "gene_a": {"a_bar": 40, "d_bar": 65, "p_bar": 20},
  "gene_b": {"a_bar": 0, "d_bar": 50, "p_bar": 50},
  "residual_variance_bar": 10,
  "scale_bar": 4,
  "histogram_shows": "All",
  "population": 2,
  "generator_state": 2232900704
}
EXAMPLE
type=$(XDG_DATA_HOME="$workdir/data" XDG_DATA_DIRS="$workdir/data" XDG_CURRENT_DESKTOP=GNOME \
       xdg-mime query filetype "$workdir/lesson.tarnwick")
[ "$type" = application/x-tarnwick-example ] || fail "an example file is of type '$type'"

[ "$failed" -eq 0 ] || exit 1
echo "package: $(basename "$deb") passes lintian, desktop-file-validate and appstreamcli, holds what it should, and its examples are of their own type"
