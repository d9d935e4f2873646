#!/usr/bin/env bash
# The Windows Installer package as students and administrators meet it,
# under wine on an X server (Xvfb), in a wine prefix of its own that is made
# for this run and removed at its end:
#
#  1. a student's installation: an older version (built from the same WiX
#     source with a lower version), then this one over it, for the current
#     user: the upgrade leaves one product; the zip's files, byte for byte,
#     in the user's programs folder; the program's icon in tarnwick.exe; the
#     Start menu shortcut starts the program; the file type and "Apps &
#     features" entry in the registry; an example opened with the file
#     type's open command shows that example; the older package is refused
#     over the newer one; the uninstall leaves nothing of it;
#  2. an administrator's: msiexec /qn ALLUSERS=1, into Program Files with the
#     machine's file type; a double click (the shell's open) on an example
#     shows it, on a damaged example gives the one message that Linux gives,
#     over a window as it started; the uninstall leaves nothing of it.
#
# Usage: msi_install_test.sh MSI ZIP ICON.ico RENDER_WINDOW.exe
#   ZIP and ICON are what the MSI was built from; RENDER_WINDOW (the
#   offscreen render tool built for Windows) draws the reference pictures.
set -euo pipefail
msi=$(realpath "$1") zip=$(realpath "$2") icon=$(realpath "$3") render=$(realpath "$4")
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../support/xvfb.sh"
build_msi=$here/../../packaging/windows/build-msi.sh
start_reference=$here/../../docs/window.png
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

work=$(mktemp -d)
xvfb_pid='' app_pid=''
export WINEPREFIX=$work/prefix WINEDEBUG=-all
# No Gecko or Mono installers, and no menu entries or file types written
# into the Linux desktop by wine's menu builder.
export WINEDLLOVERRIDES='mscoree,mshtml=;winemenubuilder.exe=d'
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
  [ -d "$WINEPREFIX" ] && wineserver -k 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAILED: $*"; exit 1; }
step() { echo "-- $*"; }

# Windows' text output without its carriage returns.
win() { wine "$@" 2>/dev/null | tr -d '\r'; }
msiexec() { local status=0; wine msiexec "$@" > /dev/null 2>&1 || status=$?; return $status; }
# The value NAME (the default value without one) of KEY, or nothing when
# there is none.
reg_value() {
  local out
  if [ -n "${2:-}" ]; then out=$(win reg query "$1" /v "$2") || return 0
  else out=$(win reg query "$1" /ve) || return 0; fi
  printf '%s\n' "$out" | sed -n 's/^    .*    REG_[A-Z_]*    //p; s/^    .*    REG_[A-Z_]*$//p' | head -n1
}
expect_value() {  # KEY NAME EXPECTED
  local got; got=$(reg_value "$1" "$2")
  [ "$got" = "$3" ] || fail "${1}${2:+ \\ $2} is '$got', not '$3'"
}
expect_no_key() { win reg query "$1" > /dev/null && fail "$1 is there" || true; }
unix_path() { win winepath -u "$1"; }

version=$(msiinfo export "$msi" Property | sed -n 's/^ProductVersion\t//p' | tr -d '\r')
product=$(msiinfo export "$msi" Property | sed -n 's/^ProductCode\t//p' | tr -d '\r')
upgrade=$(msiinfo export "$msi" Property | sed -n 's/^UpgradeCode\t//p' | tr -d '\r')
[ -n "$version" ] && [ -n "$product" ] && [ -n "$upgrade" ] || fail "no version, ProductCode or UpgradeCode in $msi"

# The zip's files: what every installation must hold.
mkdir "$work/zip" && (cd "$work/zip" && cmake -E tar xf "$zip")
stage=$(find "$work/zip" -mindepth 1 -maxdepth 1 -type d)
(cd "$stage" && find . -type f | sed 's|^\./||' | LC_ALL=C sort) > "$work/zip-files"

# The older version, from the same WiX source.
old_version=0.0.1
[ "$(printf '%s\n' "$old_version" "$version" | sort -V | head -n1)" = "$old_version" ] &&
  [ "$old_version" != "$version" ] || fail "the version $version is not above $old_version"
"$build_msi" "$stage" "$icon" "$old_version" "$work/old.msi"
old_product=$(msiinfo export "$work/old.msi" Property | sed -n 's/^ProductCode\t//p' | tr -d '\r')
[ "$old_product" != "$product" ] || fail "versions $old_version and $version have the same ProductCode"
grep -q "$upgrade" <(msiinfo export "$work/old.msi" Property) || fail "versions $old_version and $version have different UpgradeCodes"

# An X server, and the prefix, whose wine session starts on it.
start_xvfb "$work" 1024x768x24 || fail "no X server"
export DISPLAY=$xvfb_display
wineboot --init > /dev/null 2>&1 || true
win cmd /c exit
drive_c=$WINEPREFIX/drive_c
tree() { (cd "$drive_c" && find . -printf '%y %p\n' | LC_ALL=C sort); }
tree > "$work/tree-before"

local_appdata=$(win cmd /c echo %LOCALAPPDATA%)
appdata=$(win cmd /c echo %APPDATA%)
user_dir="$local_appdata\\Programs\\Tarnwick"
machine_dir='C:\Program Files\Tarnwick'
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'

# The picture references: the window as it starts, and with the lesson.
# (The examples lie outside the prefix, in a folder whose name has a space.)
mkdir "$work/Lesson 4"
cat > "$work/Lesson 4/lesson.tarnwick" <<'EOF'
{
  "format": "tarnwick-example",
  "version": 1,
  "current_gene": "Gene B",
  "gene_a": {"a_bar": 40, "d_bar": 65, "p_bar": 20},
  "gene_b": {"a_bar": 75, "d_bar": 20, "p_bar": 85},
  "residual_variance_bar": 20,
  "scale_bar": 1,
  "histogram_shows": "All",
  "population": 2,
  "generator_state": 2232900704
}
EOF
ppm() { convert "$1" "$2"; }
lesson=$(win winepath -w "$work/Lesson 4/lesson.tarnwick")
(cd "$work" && QT_QPA_PLATFORM=offscreen wine "$render" lesson.png example "$lesson" > /dev/null 2>&1) ||
  fail "render_window could not draw the lesson"
ppm "$work/lesson.png" "$work/lesson.ppm"
ppm "$start_reference" "$work/start.ppm"

# Waits for a visible window titled exactly TITLE; its id goes into
# `found`. The program was started by the process app_pid, which may be the
# program or a launcher (start) that ends once the program runs on its own.
find_window() {
  local id status
  for _ in $(seq 300); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1) && [ -n "$id" ] && { found=$id; return; }
    if [ -n "$app_pid" ] && ! kill -0 "$app_pid" 2>/dev/null; then
      status=0; wait "$app_pid" || status=$?; app_pid=''
      [ "$status" -eq 0 ] || fail "the program (or its launcher) ended with status $status before a window '$1' appeared"
    fi
    sleep 0.1
  done
  fail "no window '$1' within 30 s"
}
# The main window's picture must match the render REF (a .ppm) as the zip's
# window matches Linux's (all but the text's antialiasing), and REF clearly
# better than the render OTHER of the other state.
# The picture is taken again until it matches, for at most 30 s: a window
# just shown may not have painted yet.
expect_window() {
  local window=$1 ref=$2 other=$3 what=$4 share=0 other_share=0 X Y WIDTH HEIGHT SCREEN
  for _ in $(seq 60); do
    eval "$(xdotool getwindowgeometry --shell "$window")"
    if import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$work/shot.png" &&
       ppm "$work/shot.png" "$work/shot.ppm"; then
      read -r share _ < <(python3 "$here/window_matches.py" "$work/shot.ppm" "$ref")
      read -r other_share _ < <(python3 "$here/window_matches.py" "$work/shot.ppm" "$other")
      if python3 -c "import sys; s, o = map(float, sys.argv[1:]); sys.exit(not (s >= 0.95 and s >= o + 0.05))" \
           "$share" "$other_share"; then
        echo "   the window shows $what ($share of its pixels as in its render, $other_share as in the other)"
        return
      fi
    fi
    sleep 0.5
  done
  fail "the window does not show $what: $share of its pixels as in its render, $other_share as in the other"
}
# Closes the program's window with Alt+F4: the window must go, and the
# program end with status 0 (where its process is ours to wait for).
close_window() {
  local status=0
  xdotool windowfocus --sync "$1" 2>/dev/null || true
  xdotool key --clearmodifiers alt+F4
  for _ in $(seq 300); do xdotool getwindowname "$1" > /dev/null 2>&1 || break; sleep 0.1; done
  xdotool getwindowname "$1" > /dev/null 2>&1 && fail "the window did not close on Alt+F4"
  if [ -n "$app_pid" ]; then
    for _ in $(seq 300); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$app_pid" 2>/dev/null && fail "the program did not end after its window closed"
    wait "$app_pid" || status=$?
    app_pid=''
    [ "$status" -eq 0 ] || fail "the program ended with status $status"
  fi
}

# The uninstall entry: exactly one Tarnwick, this version, with its publisher,
# licence and folder, removable with msiexec /X.
expect_entry() {
  local entries
  entries=$(win reg query "$uninstall_key" /s | grep -c '^    DisplayName    REG_SZ    Tarnwick$' || true)
  [ "$entries" -eq 1 ] || fail "$entries Tarnwick entries in Apps & features, not 1"
  expect_value "$uninstall_key\\$product" DisplayName Tarnwick
  expect_value "$uninstall_key\\$product" DisplayVersion "$version"
  expect_value "$uninstall_key\\$product" Publisher 'The Tarnwick developers'
  expect_value "$uninstall_key\\$product" Comments 'Free software under the MIT licence; it uses Qt under the LGPL-3.0.'
  expect_value "$uninstall_key\\$product" UninstallString "MsiExec.exe /X$product"
  expect_value "$uninstall_key\\$product" InstallLocation "$1\\"
}
# The installed files are the zip's, byte for byte, and the program carries
# its icon at every size.
expect_files() {
  local dir; dir=$(unix_path "$1")
  (cd "$dir" && find . -type f | sed 's|^\./||' | LC_ALL=C sort) > "$work/installed"
  diff -u "$work/zip-files" "$work/installed" > /dev/null || fail "$1 does not hold the zip's files: $(diff "$work/zip-files" "$work/installed" | tr '\n' ' ')"
  while IFS= read -r f; do cmp -s "$stage/$f" "$dir/$f" || fail "$1\\$f differs from the zip's"; done < "$work/zip-files"
  wrestool -x --type=group_icon "$dir/tarnwick.exe" > "$work/exe.ico" 2>/dev/null || fail "tarnwick.exe carries no icon"
  [ "$(icotool -l "$work/exe.ico" | sed -n 's/.*--width=\([0-9]*\).*/\1/p' | tr '\n' ' ')" = "16 24 32 48 64 128 256 " ] ||
    fail "tarnwick.exe's icon lacks sizes: $(icotool -l "$work/exe.ico")"
}
# The file type, under the Classes key of ROOT (HKCU or HKLM).
expect_file_type() {
  local classes="$1\\Software\\Classes" exe="$2\\tarnwick.exe"
  expect_value "$classes\\.tarnwick" '' Tarnwick.Example
  expect_value "$classes\\.tarnwick" 'Content Type' application/x-tarnwick-example
  expect_value "$classes\\Tarnwick.Example" '' 'Tarnwick example'
  expect_value "$classes\\Tarnwick.Example\\DefaultIcon" '' "\"$exe\",0"
  expect_value "$classes\\Tarnwick.Example\\shell\\open\\command" '' "\"$exe\" \"%1\""
}
# After an uninstall: no file left, no folder but the empty ones that belong
# to Windows Installer (its caches) and to every per-user program, and no
# registry key or value that names Tarnwick or its codes.
expect_nothing_left() {
  tree > "$work/tree-after"
  local extra
  extra=$(LC_ALL=C comm -13 "$work/tree-before" "$work/tree-after" |
          grep -v -x -e 'd ./users/[^/]*/AppData/Local/Programs' -e 'd ./windows/Installer' \
                     -e 'd ./users/[^/]*/AppData/Roaming/Microsoft/Installer' || true)
  [ -z "$extra" ] || fail "left after the uninstall: $extra"
  # The registry as wine saves it once its session has ended; Windows
  # Installer also writes the codes "squashed" (each field reversed).
  timeout 120 wineserver -w || fail "wine's session did not end within 2 minutes"
  local code patterns=(-e tarnwick)
  for code in "$product" "$upgrade"; do
    patterns+=(-e "${code//[\{\}]/}" -e "$(python3 -c 'import sys; g = sys.argv[1].strip("{}").replace("-", ""); print(g[7::-1] + g[11:7:-1] + g[15:11:-1] + "".join(g[i + 1] + g[i] for i in range(16, 32, 2)))' "$code")")
  done
  if grep -i "${patterns[@]}" "$WINEPREFIX"/*.reg; then fail "left in the registry after the uninstall"; fi
  [ ! -e "$drive_c/windows/Installer/$product" ] || fail "the icon's copy in C:\\windows\\Installer is left"
}

# ------------------------------------------------------------ 1. a student
step "per user: $old_version, then $version over it"
msiexec /i "$(win winepath -w "$work/old.msi")" /qn || fail "the per-user installation of $old_version failed"
expect_value "$uninstall_key\\$old_product" DisplayVersion "$old_version"
msiexec /i "$(win winepath -w "$msi")" /qn || fail "the per-user installation of $version failed"
expect_no_key "$uninstall_key\\$old_product"
expect_entry "$user_dir"
expect_files "$user_dir"
[ ! -e "$(unix_path "$machine_dir")" ] || fail "a per-user installation wrote into $machine_dir"
expect_file_type HKCU "$user_dir"
expect_no_key 'HKLM\Software\Classes\.tarnwick'
echo "   one entry, version $version; the zip's files in $user_dir; the file type for the user"

step "the Start menu shortcut starts the program"
shortcut="$appdata\\Microsoft\\Windows\\Start Menu\\Programs\\Tarnwick.lnk"
[ -f "$(unix_path "$shortcut")" ] || fail "no shortcut $shortcut"
wine start /wait "$shortcut" > "$work/app.log" 2>&1 &
app_pid=$!
find_window Ostrelle; window=$found
expect_window "$window" "$work/start.ppm" "$work/lesson.ppm" "the window at start"
close_window "$window"

# Wine's shell reads file types from the machine's classes only (Windows
# merges the user's into them): the user's open command is run as the
# shell runs it, with %1 replaced by the file.
step "the user's open command on an example"
command=$(reg_value 'HKCU\Software\Classes\Tarnwick.Example\shell\open\command' '')
exe=${command#\"}; exe=${exe%%\"*}
wine "$exe" "$lesson" > "$work/app.log" 2>&1 &
app_pid=$!
find_window Ostrelle; window=$found
expect_window "$window" "$work/lesson.ppm" "$work/start.ppm" "the lesson"
close_window "$window"

step "the older package over the newer one is refused"
if msiexec /i "$(win winepath -w "$work/old.msi")" /qn; then fail "$old_version installed over $version"; fi
expect_entry "$user_dir"

step "the user's uninstall"
msiexec "/X$product" /qn || fail "the per-user uninstall failed"
expect_nothing_left
echo "   nothing left"

# ------------------------------------------------------ 2. an administrator
step "for all users, silently: msiexec /i /qn ALLUSERS=1"
msiexec /i "$(win winepath -w "$msi")" /qn ALLUSERS=1 || fail "the installation for all users failed"
expect_entry "$machine_dir"
expect_files "$machine_dir"
[ ! -e "$(unix_path "$user_dir")" ] || fail "an installation for all users wrote into $user_dir"
expect_file_type HKLM "$machine_dir"
expect_no_key 'HKCU\Software\Classes\.tarnwick'
# Windows puts the shortcut into the Start menu of all users; wine's
# Windows Installer keeps the user's Start menu for it.
shortcuts=$(cd "$drive_c" && find . -name Tarnwick.lnk)
[ "$(printf '%s\n' "$shortcuts" | wc -l)" -eq 1 ] && [ "$(printf '%s\n' "$shortcuts" | grep -c -e '^./ProgramData/Microsoft/Windows/Start Menu/Programs/Tarnwick.lnk$' \
      -e '^./users/[^/]*/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Tarnwick.lnk$')" -eq 1 ] ||
  fail "not one Start menu shortcut but: $shortcuts"
echo "   the zip's files in $machine_dir; the file type for the machine; the shortcut ${shortcuts#./}"

step "a double click on an example"
wine start /wait "$lesson" > "$work/app.log" 2>&1 &
app_pid=$!
find_window Ostrelle; window=$found
expect_window "$window" "$work/lesson.ppm" "$work/start.ppm" "the lesson"
close_window "$window"

step "a double click on a damaged example"
# The lesson cut short in its fifth line, as a broken download leaves it.
head -c 120 "$work/Lesson 4/lesson.tarnwick" > "$work/Lesson 4/damaged.tarnwick"
damaged=$(win winepath -w "$work/Lesson 4/damaged.tarnwick")
wine start /wait "$damaged" > "$work/app.log" 2>&1 &
app_pid=$!
find_window Tarnwick; box=$found
find_window Ostrelle; window=$found
# Ctrl+C copies a Windows message box's text (tried again, for at most 30 s,
# while the box is still taking the keyboard over).
message=''
for _ in $(seq 60); do
  xdotool windowfocus --sync "$box" 2>/dev/null || true
  xdotool key --clearmodifiers ctrl+c
  message=$(xclip -o -selection clipboard 2>/dev/null | tr -d '\r' | sed -n 4p) && [ -n "$message" ] && break
  sleep 0.5
done
expected="Could not open the example “$damaged”: it ends in the middle of the example, at line 5, column 43: the file may be cut short. The window is unchanged."
[ "$message" = "$expected" ] || fail "the message is '$message', not '$expected'"
# The box answers its keys, so the program has gone past what its start
# put in line: a second message would be on the screen by now.
boxes=$(xdotool search --onlyvisible --name '^Tarnwick$' | wc -l)
[ "$boxes" -eq 1 ] || fail "$boxes message boxes, not 1"
echo "   one message: $message"
for _ in 1 2 3 4 5; do
  xdotool windowfocus --sync "$box" 2>/dev/null || true
  xdotool key --clearmodifiers Return
  for _ in $(seq 20); do xdotool search --onlyvisible --name '^Tarnwick$' > /dev/null 2>&1 || break 2; sleep 0.1; done
done
xdotool search --onlyvisible --name '^Tarnwick$' > /dev/null 2>&1 && fail "the message box did not close on Return"
expect_window "$window" "$work/start.ppm" "$work/lesson.ppm" "the window at start"
close_window "$window"

step "the uninstall for all users"
msiexec "/X$product" /qn || fail "the uninstall for all users failed"
expect_nothing_left
echo "   nothing left"
echo "Windows Installer package: per user with upgrade and uninstall, for all users, file type, shortcut, damaged example: all as they should be"
