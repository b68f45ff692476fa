# Waits with a bound for the Wine suites: every Wine program under a time limit, helper programs
# (a stand-in host, a message-box answerer) started, awaited and stopped within limits with their
# logs shown when something went wrong, and no process of the prefix left behind however the
# script ends. Sourced by the suites once WINEPREFIX and `loader` (the Wine loader) are set;
# `fail` (a failed check) may be defined by the suite before or after.

# Seconds a Wine program gets unless the caller says otherwise, and how long one that was told to
# end at its limit has before it is killed.
wine_limit="${wine_limit:-120}"
kill_grace=10

# bounded SECONDS COMMAND...: the command, ended when it runs longer (status 124, or 137 when it
# had to be killed). It runs in the background and the script waits for it, so that an interrupt
# reaches the script's trap at once rather than after the command (the trap ends it). Inside
# $(...) the script's trap waits for the substitution: keep long programs out of those.
bounded_pid=
bounded() {
  local limit="$1" status=0
  shift
  timeout --kill-after="$kill_grace" "$limit" "$@" &
  bounded_pid=$!
  wait "$bounded_pid" || status=$?
  bounded_pid=
  return "$status"
}

# Every Wine program goes through the loader of the DLL's kind, within the default limit.
wine() { bounded "$wine_limit" "$loader" "$@"; }

# Waits until every process of the prefix has ended (and so its wineserver); processes still
# there after SECONDS are killed, and the wait is false.
await_wineserver() {  # seconds
  bounded "${1:-120}" wineserver -w && return 0
  echo "the prefix's Wine processes did not end within ${1:-120} s: killing them"
  bounded 30 wineserver -k || true
  bounded 30 wineserver -w || true
  return 1
}

# What a program wrote (its last 40 lines), shown when the run it served failed.
show_log() {  # label, file
  if [ -f "$2" ]; then
    echo "  $1 wrote:"
    tr -d '\r' < "$2" | tail -n 40 | sed 's/^/    /'
  else
    echo "  $1 wrote nothing ($2 is missing)"
  fi
}

# Room on the disk. A full disk fails a Wine program without a word: its output file stays empty
# and its own writes fail (a check that writes a file reports 61, "Disk full", into that empty
# file). A disk that other builds fill for a moment may have room again by the time a failure is
# reported, so the suite also checks before it starts.
free_mib() { df -Pm "$1" | awk 'NR == 2 {print $4}'; }
require_free_disk() {  # folder, MiB
  local free
  free="$(free_mib "$1")"
  ((free >= $2)) && return 0
  echo "the disk holding $1 has $free MiB free; this suite needs $2 MiB (its prefixes and work folders)" >&2
  return 1
}
disk_note() {  # folder: a line beside a failure when the disk is nearly full now
  local free
  free="$(free_mib "$1")"
  ((free >= 512)) || echo "  the disk holding $1 has only $free MiB free: programs whose writes fail end without output"
}

declare -A helper_pids=() helper_logs=()

# Polls (every tenth of a second) until the command succeeds; false after SECONDS.
await() {  # seconds, command...
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    ((SECONDS < deadline)) || return 1
    sleep 0.1
  done
}

helper_running() { kill -0 "$1" 2>/dev/null; }
helper_ended() { ! kill -0 "$1" 2>/dev/null; }
# True once the helper said READY, or once it has ended without saying it.
helper_ready_or_ended() { grep -q -F "$2" "$3" 2>/dev/null || helper_ended "$1"; }

# Starts a helper program in the background, its output in LOG, and waits until LOG holds the
# line READY. False when the line does not come within SECONDS or the helper ends first: the
# helper is then stopped and its log shown.
start_helper() {  # name, log, ready line, seconds, command...
  local name="$1" log="$2" ready="$3" limit="$4" pid
  shift 4
  rm -f "$log"
  "$@" > "$log" 2>&1 &
  pid=$!
  helper_pids[$name]=$pid
  helper_logs[$name]=$log
  if await "$limit" helper_ready_or_ended "$pid" "$ready" "$log" && grep -q -F "$ready" "$log"; then return 0; fi
  if helper_ended "$pid"; then echo "$name ended without starting"; else echo "$name did not start within $limit s"; fi
  stop_helper "$name" || true
  show_log "$name" "$log"
  return 1
}

# Asks a helper to end with the stop command (none: it is killed at once) and waits up to 60 s
# for it; one that is still there is terminated, then killed. Its exit status, or 124 when it
# had to be ended by force; 0 for a helper that is not running.
stop_helper() {  # name, stop command...
  local name="$1" pid="${helper_pids[$1]:-}"
  shift
  [ -n "$pid" ] || return 0
  unset "helper_pids[$name]"
  local forced=0 status=0
  if (($#)); then
    "$@" >/dev/null 2>&1 || echo "the stop command of $name failed ($?)"
    await 60 helper_ended "$pid" || { echo "$name did not end within 60 s of its stop command"; forced=1; }
  else
    forced=1
  fi
  if helper_running "$pid"; then
    kill -TERM "$pid" 2>/dev/null || true
    await 5 helper_ended "$pid" || kill -KILL "$pid" 2>/dev/null || true
  fi
  # It has ended (or been killed), so this returns at once.
  wait "$pid" 2>/dev/null || status=$?
  ((forced == 0)) || return 124
  return "$status"
}

# On any exit (a failure, an interrupt, the end): helpers still running are killed and their
# logs shown, then every process of the prefix is ended.
stop_everything() {
  local status=$? name
  trap - EXIT INT TERM
  # timeout passes the signal on to its command.
  [ -z "$bounded_pid" ] || kill -TERM "$bounded_pid" 2>/dev/null || true
  for name in "${!helper_pids[@]}"; do
    echo "stopping $name, which was still running"
    stop_helper "$name" || true
    show_log "$name" "${helper_logs[$name]}"
  done
  bounded 30 wineserver -k >/dev/null 2>&1 || true
  exit "$status"
}
trap stop_everything EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
