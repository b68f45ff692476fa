# A display of its own for a suite that shows windows: an Xvfb server on the first free number from
# FIRST, the next number when another run took that one first (up to ten tries), each start awaited
# with a bound. Sourced after lib.sh: the server is one of the suite's helpers, so that however the
# suite ends it is stopped, and its log is shown when it was still running then.

# Whether the server PID serves DISPLAY: it answers, and the display's lock holds that PID (another
# run's server, started on the same number a moment earlier, answers as well while ours fails).
display_served_by() {
  xdotool getdisplaygeometry >/dev/null 2>&1 && [ "$(tr -d ' \n' < "/tmp/.X${DISPLAY#:}-lock" 2>/dev/null)" = "$1" ]
}
display_served_or_ended() { display_served_by "$1" || helper_ended "$1"; }

# start_display FIRST GEOMETRY LOG: exports DISPLAY as the started server's; false when none started.
start_display() {
  local display="$1" attempt pid
  for attempt in 1 2 3 4 5 6 7 8 9 10; do
    while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
    Xvfb ":$display" -screen 0 "$2" -nolisten tcp >"$3" 2>&1 &
    pid=$!
    helper_pids[xvfb]=$pid
    helper_logs[xvfb]="$3"
    export DISPLAY=":$display"
    if await 30 display_served_or_ended "$pid" && display_served_by "$pid"; then return 0; fi
    stop_display
    display=$((display + 1))
  done
  echo "no Xvfb server started (the last try on :$display)"
  return 1
}

stop_display() {
  local pid="${helper_pids[xvfb]:-}"
  [ -n "$pid" ] || return 0
  if helper_running "$pid"; then stop_helper xvfb kill "$pid" || true; else stop_helper xvfb || true; fi
}
