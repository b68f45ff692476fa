#!/usr/bin/env bash
# The end-to-end editor session on the display windows.sh set up: the stand-in host plays
# PowerPoint's process (a presentation built in its model, the add-in ZeltaJ loaded, Lexaro with
# a memory), the add-in loads ZeltaPj.dll into it as into PowerPoint, and editor-session-client
# runs the add-in's Open through PowerPoint's Run and drives the editor with synthesized input.
# Usage: session.sh BUILD_DIR WORK SHOTS, with DISPLAY, WINEPREFIX and WINELOADER set and the DLL
# registered from WORK (windows.sh does all of it); screenshots land in SHOTS.
set -euo pipefail

build="$(cd "${1:?usage: session.sh BUILD_DIR WORK SHOTS}" && pwd)"
work="${2:?}"
shots="${3:?}"
here="$(cd "$(dirname "$0")" && pwd)"
loader="${WINELOADER:?session.sh runs from windows.sh}"

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
. "$here/lib.sh"

# PowerPoint finds the add-in file in the component's Templates folder; the settings start
# empty, so that the translation sequence is the slides and the editor opens where it opens
# first.
mkdir -p "$work/Templates"
: > "$work/Templates/ZeltaJ.ppa"
addin="$(wine winepath -w "$work/Templates/ZeltaJ.ppa" 2>/dev/null)"
for key in 'KORVAL PPZelta' 'PPWindow'; do
  wine reg delete "HKCU\\Software\\VB and VBA Program Settings\\$key" /f >/dev/null 2>&1 || true
done

host="$build/tests/wine/standin-host.exe"
start=$SECONDS
if start_helper session-host "$work/session-host.log" "READY session" 60 \
  wine "$host" session "$addin"; then
  out="$work/session.log"
  if ! bounded 300 "$loader" "$build/tests/wine/editor-session-client.exe" \
    "$(wine winepath -w "$shots" 2>/dev/null)" > "$out" 2>&1; then
    fail "editor-session-client"
  fi
  tr -d '\r' < "$out" | sed 's/^/  /'
  stop_helper session-host wine "$host" stop || fail "stopping the session's stand-in host"
  tr -d '\r' < "$work/session-host.log" | sed 's/^/  host: /'
else
  fail "the session's stand-in host did not start"
fi

echo "  (editor session: $((SECONDS - start)) s)"
if ((failures)); then
  echo "editor session: $failures failure(s)"
  exit 1
fi
echo "editor session passed"
