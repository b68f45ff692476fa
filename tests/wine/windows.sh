#!/usr/bin/env bash
# The DLL's windows on a real X display: Xvfb, Wine's X11 driver in a prefix of its own, the
# DLL registered, Lexaro's stand-in served from another process, and a client that shows the
# editor window and drives it with synthesized input. Screenshots land in BUILD_DIR/window-shots.
# Usage: tests/wine/windows.sh BUILD_DIR (the win64 or the win32 preset's build folder).
set -euo pipefail

build="$(cd "${1:?usage: windows.sh BUILD_DIR}" && pwd)"
dll="$build/src/dll/ZeltaPj.dll"
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
[ -f "$dll" ] || { echo "no $dll: build the win64 or win32 preset first" >&2; exit 1; }
command -v Xvfb >/dev/null || { echo "windows.sh needs Xvfb (xvfb)" >&2; exit 1; }

pe_offset=$(od -An -tu4 -j60 -N4 "$dll" | tr -d ' ')
machine=$(od -An -tx2 -j$((pe_offset + 4)) -N2 "$dll" | tr -d ' ')
case "$machine" in
  8664) arch=win64 loader=/usr/lib/wine/wine64 ;;
  014c) arch=win32 loader=/usr/lib/wine/wine ;;
  *) echo "$dll: unknown machine $machine" >&2; exit 1 ;;
esac
[ -x "$loader" ] || loader="$(command -v wine)"
wine() { "$loader" "$@"; }

export WINEPREFIX="$build/wine-prefix-x11"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
export WINEARCH="$arch"
export WINELOADER="$loader"

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# A display of our own. Xvfb takes the first free number itself and writes it out once it
# takes connections: two runs at once cannot then settle on one server, the second one's own
# having failed to start (which let the first run's end cut the second's connection).
xvfb=
finish() {
  wineserver -k 2>/dev/null || true
  [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
}
trap finish EXIT
displayfile="$build/xvfb.display"
rm -f "$displayfile"
Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp 3>"$displayfile" >"$build/xvfb.log" 2>&1 &
xvfb=$!
waited=0
until [ -s "$displayfile" ]; do
  waited=$((waited + 1))
  if ((waited > 300)) || ! kill -0 "$xvfb" 2>/dev/null; then
    echo "Xvfb did not start:" >&2
    cat "$build/xvfb.log" >&2
    exit 1
  fi
  sleep 0.1
done
export DISPLAY=":$(head -n 1 "$displayfile")"

rm -rf "$WINEPREFIX"
wine wineboot -i >/dev/null 2>&1
if [ -d /usr/share/wine/fonts ]; then mkdir -p "$WINEPREFIX/drive_c/windows/Fonts" && cp /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/"; fi
wineserver -w

work="$build/window-work"
shots="$build/window-shots"
rm -rf "$work" "$shots" && mkdir -p "$work" "$shots"
cp "$dll" "$work/"
cp -r "$root/resources/toolbar" "$work/toolbar"
wine regsvr32 /s "$(wine winepath -w "$work/ZeltaPj.dll" 2>/dev/null)" || fail "regsvr32"

host="$build/tests/wine/standin-host.exe"
log="$work/host.log"
wine "$host" both > "$log" 2>&1 &
hostpid=$!
waited=0
until grep -q "READY both" "$log" 2>/dev/null; do
  waited=$((waited + 1))
  if ((waited > 600)) || ! kill -0 "$hostpid" 2>/dev/null; then fail "the stand-in host did not start"; break; fi
  sleep 0.1
done

echo "--- the editor window, driven from outside"
out="$work/editor-window.log"
if ! timeout 180 "$loader" "$build/tests/wine/editor-window-client.exe" "$(wine winepath -w "$shots" 2>/dev/null)" > "$out" 2>&1; then
  fail "editor-window-client"
fi
tr -d '\r' < "$out" | sed 's/^/  /'
echo "--- the translation-sequence dialog, driven from outside"
out="$work/sequence.log"
if ! timeout 180 "$loader" "$build/tests/wine/editor-window-client.exe" "$(wine winepath -w "$shots" 2>/dev/null)" sequence > "$out" 2>&1; then
  fail "editor-window-client sequence"
fi
tr -d '\r' < "$out" | sed 's/^/  /'
wine "$host" stop || fail "stopping the stand-in host"
wait "$hostpid" || true
echo "--- the editor session, PowerPoint's add-in driving the DLL in PowerPoint's process"
bash "$here/session.sh" "$build" "$work" "$shots" || fail "the editor session"

for bmp in "$shots"/*.bmp; do
  [ -f "$bmp" ] || continue
  convert "$bmp" "${bmp%.bmp}.png" && rm -f "$bmp"
done
ls "$shots" | sed 's/^/  screenshot: /'

if ((failures)); then
  echo "window suite: $failures failure(s)"
  exit 1
fi
echo "window suite passed"
