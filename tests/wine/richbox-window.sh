#!/usr/bin/env bash
# The rich-text box's window on a display: an Xvfb server of its own (display.sh), a Wine prefix
# with Wine's X11 driver beside the suite's headless one, rich-box-window.exe with synthesized input, and
# its captures converted to PNG in BUILD_DIR/screenshots.
# Usage: tests/wine/richbox-window.sh BUILD_DIR (the win64 or the win32 preset's build folder).
set -euo pipefail

build="$(cd "${1:?usage: richbox-window.sh BUILD_DIR}" && pwd)"
program="$build/tests/wine/rich-box-window.exe"
[ -f "$program" ] || { echo "no $program: build the win64 or win32 preset first" >&2; exit 1; }
for tool in Xvfb xdotool convert; do
  command -v "$tool" >/dev/null || { echo "richbox-window.sh needs $tool (bash .ci/install-deps)" >&2; exit 1; }
done

# The program's machine decides the loader, as in run.sh.
pe_offset=$(od -An -tu4 -j60 -N4 "$program" | tr -d ' ')
case "$(od -An -tx2 -j$((pe_offset + 4)) -N2 "$program" | tr -d ' ')" in
  8664) arch=win64 loader=/usr/lib/wine/wine64 ;;
  014c) arch=win32 loader=/usr/lib/wine/wine ;;
  *) echo "$program: unknown machine" >&2; exit 1 ;;
esac
[ -x "$loader" ] || loader="$(command -v wine)"

export WINEPREFIX="$build/wine-prefix-x11"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
export WINEARCH="$arch"
export WINELOADER="$loader"
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/lib.sh"
source "$here/display.sh"

start_display 91 1024x768x24 "$build/xvfb-richbox.log" || exit 1
rm -rf "$WINEPREFIX"
wine wineboot -i >/dev/null 2>&1
if [ -d /usr/share/wine/fonts ]; then mkdir -p "$WINEPREFIX/drive_c/windows/Fonts" && cp /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/"; fi
await_wineserver 120

shots="$build/screenshots"
mkdir -p "$shots"
rm -f "$shots"/rich-box-*.bmp
echo "--- rich-box-window.exe on $DISPLAY"
status=0
shots_win="$("$loader" winepath -w "$shots" 2>/dev/null || true)"
bounded 180 "$loader" "$program" "$shots_win" > "$shots/rich-box-window.log" 2>&1 || true
tr -d "\r" < "$shots/rich-box-window.log" | grep -v -E "nodrv_|initialize_systray" | sed "s/^/  /"
tail -n 1 "$shots/rich-box-window.log" | tr -d "\r" | grep -q -x "ZELTAPJ-WINE-OK rich-box-window" || status=1
for bmp in "$shots"/rich-box-*.bmp; do
  [ -f "$bmp" ] && convert "$bmp" "${bmp%.bmp}.png" && rm -f "$bmp"
done
await_wineserver 60 || true
stop_display
if [ "$status" != 0 ]; then echo "FAIL: rich-box-window"; exit 1; fi
echo "rich-box window checks passed; screenshots in $shots"
