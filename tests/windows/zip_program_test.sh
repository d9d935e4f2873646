#!/usr/bin/env bash
# The zipped Windows program as a user meets it: unzipped into a fresh
# folder, started under wine on an X server (Xvfb) with Windows' own
# platform, its window found and photographed, a few telling pixels
# checked against the Linux render of the same window, then closed with
# Alt+F4; it must end with status 0 and have written nothing into the wine
# user's registry.
# Usage: zip_program_test.sh ZIP WINE_RUN
set -euo pipefail
zip=$(realpath "$1") wine_run=$(realpath "$2")
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../support/xvfb.sh"
reference=$here/../../docs/window.png
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

work=$(mktemp -d)
xvfb_pid='' app_pid=''
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
  [ -n "${TARNWICK_WINEPREFIX:-}" ] && WINEPREFIX=$TARNWICK_WINEPREFIX wineserver -k 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAILED: $*"; [ -f "$work/app.log" ] && sed 's/^/program: /' "$work/app.log"; exit 1; }

# What the zip holds: one GUI program that needs only Windows' own DLLs.
(cd "$work" && cmake -E tar xf "$zip")
exe=$(find "$work" -name tarnwick.exe)
[ -n "$exe" ] || fail "no tarnwick.exe in $zip"
[ "$(find "$work" -name '*.exe' -o -name '*.dll' | wc -l)" -eq 1 ] || fail "the zip holds more than one program file"
x86_64-w64-mingw32-objdump -p "$exe" > "$work/headers"
grep -q 'Subsystem.*(Windows GUI)' "$work/headers" || fail "tarnwick.exe is not a GUI program"
dlls=$(sed -n 's/^\s*DLL Name: //p' "$work/headers" | tr 'A-Z' 'a-z' | sort -u | tr '\n' ' ')
for dll in $dlls; do
  case $dll in
    kernel32.dll|user32.dll|gdi32.dll|advapi32.dll|shell32.dll|ole32.dll|oleaut32.dll|comdlg32.dll|\
    imm32.dll|winmm.dll|ws2_32.dll|uxtheme.dll|dwmapi.dll|version.dll|shlwapi.dll|netapi32.dll|\
    userenv.dll|mpr.dll|msvcrt.dll|setupapi.dll|dwrite.dll|d3d9.dll|d3d11.dll|dxgi.dll|authz.dll|shcore.dll|\
    wtsapi32.dll|api-ms-win-*) ;;
    *) fail "tarnwick.exe needs $dll, which Windows does not bring" ;;
  esac
done
echo "zip: one GUI program; it needs only $dlls"

start_xvfb "$work" 1024x768x24 || fail "no X server"
export DISPLAY=$xvfb_display

# A wine prefix of its own, whose wine session (ended first) starts on this
# X server: a session begun without a display, as the offscreen test runs
# leave one, can open no window. A new prefix is made before the clock starts.
export TARNWICK_WINEPREFIX=${TARNWICK_CACHE:-$HOME/.cache/tarnwick}/wine-program
WINEPREFIX=$TARNWICK_WINEPREFIX wineserver -k 2>/dev/null || true
"$wine_run" cmd /c exit
start=$(date +%s%N)
(cd "$(dirname "$exe")" && exec "$wine_run" tarnwick.exe > "$work/app.log" 2>&1) &
app_pid=$!
window=''
for _ in $(seq 600); do
  window=$(xdotool search --onlyvisible --name '^Ostrelle$' 2>/dev/null | head -n1) && [ -n "$window" ] && break
  kill -0 "$app_pid" 2>/dev/null || fail "the program ended before its window appeared"
  sleep 0.1
done
[ -n "$window" ] || fail "no window within 60 s"
echo "window after $(( ($(date +%s%N) - start) / 1000000 )) ms"
# The window as it looks once painted: the screenshot is taken again until it
# looks right, for at most 30 s.
looks_right() {
  eval "$(xdotool getwindowgeometry --shell "$window")"
  import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$work/shot.png" || return 1
  [ -n "${TARNWICK_SCREENSHOT:-}" ] && cp "$work/shot.png" "$TARNWICK_SCREENSHOT"
  convert "$work/shot.png" "$work/shot.ppm" && convert "$reference" "$work/reference.ppm" || return 1
  python3 - "$work/shot.ppm" "$work/reference.ppm" <<'PY'
import sys

def ppm(path):
    data = open(path, 'rb').read()
    fields, pos = [], 0
    while len(fields) < 4:
        while data[pos:pos + 1].isspace(): pos += 1
        end = pos
        while not data[end:end + 1].isspace(): end += 1
        fields.append(data[pos:end]); pos = end
    w, h = int(fields[1]), int(fields[2])
    return w, h, data[pos + 1:]

sw, sh, shot = ppm(sys.argv[1])
rw, rh, ref = ppm(sys.argv[2])
px = lambda img, w, x, y: tuple(img[3 * (y * w + x):3 * (y * w + x) + 3])
RED, WHITE, NAVY = (255, 0, 0), (255, 255, 255), (0, 0, 128)
# The client area lies inside whatever frame the window has: find it by the
# allele circles and the histogram.
origin = next(((dx, dy) for dy in range(0, sh - rh + 1) for dx in range(0, sw - rw + 1)
               if px(shot, sw, 214 + dx, 48 + dy) == RED and px(shot, sw, 173 + dx, 48 + dy) == WHITE
               and px(shot, sw, 487 + dx, 200 + dy) == NAVY), None)
if origin is None:
    sys.exit("no red and white allele circles and navy histogram where they belong")
dx, dy = origin
same = sum(px(shot, sw, x + dx, y + dy) == px(ref, rw, x, y) for y in range(rh) for x in range(rw))
share = same / (rw * rh)
# Text in a value box (p1Box): black, antialiased on the grey face.
box = [px(shot, sw, x + dx, y + dy) for y in range(60, 72) for x in range(159, 195)]
darkest = min(box, key=sum)
print(f"client area at {origin}; {share:.1%} of its pixels as on Linux; darkest text pixel {darkest}")
if not (darkest[0] == darkest[1] == darkest[2] and darkest[0] < 64):
    sys.exit("the value box's text is not black")
if share < 0.95:
    sys.exit("the window differs from the Linux render beyond its text")
PY
}
looked=''
for _ in $(seq 60); do
  if looks_right > "$work/look.log" 2>&1; then looked=1; break; fi
  sleep 0.5
done
cat "$work/look.log"
[ -n "$looked" ] || fail "the window does not look as it should"

# Alt+F4, as a user closes a window; wine delivers it as a close request.
xdotool windowfocus --sync "$window" 2>/dev/null || true
xdotool key --clearmodifiers alt+F4
status=0
for _ in $(seq 300); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$app_pid" 2>/dev/null && fail "the window did not close on Alt+F4"
wait "$app_pid" || status=$?
app_pid=''
[ "$status" -eq 0 ] || fail "the program ended with status $status"
if grep -qi 'QtProject' "$TARNWICK_WINEPREFIX/user.reg"; then fail "the program wrote into the registry"; fi
echo "Windows program: unzipped, started, looked right, closed with Alt+F4, status 0"
