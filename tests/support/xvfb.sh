# Sourced by the tests that run a program on an X server of their own.
#
# start_xvfb DIR WIDTHxHEIGHTxDEPTH [XVFB_ARGUMENT...]
# Starts Xvfb on a display number it picks itself, with one screen of that
# size and its log in DIR/xvfb.log, and waits until it is ready. Sets
# xvfb_pid and xvfb_display (":N"); the caller stops the server. Returns 1,
# with the log shown, if it does not start.
start_xvfb() {
  local dir=$1 size=$2
  shift 2
  rm -f "$dir/display"
  exec 3> "$dir/display"
  Xvfb -displayfd 3 -screen 0 "$size" -nolisten tcp "$@" > "$dir/xvfb.log" 2>&1 &
  xvfb_pid=$!
  exec 3>&-
  for _ in $(seq 100); do [ -s "$dir/display" ] && break; sleep 0.1; done
  if ! [ -s "$dir/display" ]; then
    echo "Xvfb did not start"
    cat "$dir/xvfb.log"
    return 1
  fi
  xvfb_display=":$(head -n1 "$dir/display")"
}
