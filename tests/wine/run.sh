#!/usr/bin/env bash
# The Windows build's tests under Wine: a fresh prefix inside the build tree, ZeltaPj.dll
# registered machine-wide with regsvr32, the VBScript suites through cscript, the C++ clients,
# then the registration removed again and the registry checked for anything left behind.
# Usage: tests/wine/run.sh BUILD_DIR (the win64 or the win32 preset's build folder).
set -euo pipefail

build="$(cd "${1:?usage: run.sh BUILD_DIR}" && pwd)"
here="$(cd "$(dirname "$0")" && pwd)"
dll="$build/src/dll/ZeltaPj.dll"
[ -f "$dll" ] || { echo "no $dll: build the win64 or win32 preset first" >&2; exit 1; }

# The DLL's machine (the PE header's) decides the prefix and the loader. Debian's `wine` runs
# the 32-bit loader whenever wine32 is installed, which would give a 64-bit DLL a 32-bit
# cscript and reg, so every Wine program here goes through the loader of the DLL's own kind.
pe_offset=$(od -An -tu4 -j60 -N4 "$dll" | tr -d ' ')
machine=$(od -An -tx2 -j$((pe_offset + 4)) -N2 "$dll" | tr -d ' ')
case "$machine" in
  8664) arch=win64 loader=/usr/lib/wine/wine64 ;;
  014c) arch=win32 loader=/usr/lib/wine/wine ;;
  *) echo "$dll: unknown machine $machine" >&2; exit 1 ;;
esac
if [ ! -x "$loader" ]; then
  [ "$arch" = win64 ] && command -v wine >/dev/null || { echo "no Wine loader for $arch ($loader): install wine32" >&2; exit 1; }
  loader="$(command -v wine)"
fi

export WINEPREFIX="$build/wine-prefix"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="   # no Mono or Gecko installers
export WINEARCH="$arch"
export WINELOADER="$loader"
unset DISPLAY WAYLAND_DISPLAY
# wine (each Wine program within a limit), helpers started and stopped within limits, and the
# trap that ends every process of the prefix however this script ends.
source "$here/lib.sh"

# Wine's own start-up notes (no 32-bit Wine, no display for explorer) say nothing about the tests.
quiet() {
  grep -v -E 'wine32 is missing|multiarch needs|dpkg --add-architecture|apt-get install wine32|nodrv_CreateWindow|initialize_systray' || true
}

failures=0
fail() {
  echo "FAIL: $*"
  disk_note "$build"
  failures=$((failures + 1))
}
started=$(date +%s)
# Two prefixes (this one and the display suites') of about 1.3 GB each, and their work folders.
require_free_disk "$build" 4096 || exit 1

# A prefix left by an interrupted run may still have processes: they end before it goes.
[ ! -d "$WINEPREFIX" ] || await_wineserver 60 || true
rm -rf "$WINEPREFIX"
wine_limit=300 wine wineboot -i >/dev/null 2>&1 || fail "wineboot exited with $?"
wine reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d null /f >/dev/null 2>&1
# Wine's own fonts (Tahoma, the raster fonts) in the prefix's font folder, as a Windows
# installation has its own; Debian's Wine does not find them where the package puts them.
if [ -d /usr/share/wine/fonts ]; then mkdir -p "$WINEPREFIX/drive_c/windows/Fonts" && cp /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/"; fi
await_wineserver 120 || fail "the new prefix's start-up processes did not end"
echo "fresh $arch prefix: $(( $(date +%s) - started )) s"

# The DLL is tested from a folder of its own, where its log file appears.
work="$build/wine-work"
rm -rf "$work" && mkdir -p "$work"
cp "$dll" "$work/"
dll_win="$(wine winepath -w "$work/ZeltaPj.dll" 2>/dev/null)"
work_win="$(wine winepath -w "$work" 2>/dev/null)"

# Everything the server writes carries one of these: its CLSIDs, IIDs and LIBID share their
# first digits, and its ProgIDs their prefix.
registry_traces() {
  local hive out
  for hive in 'HKLM\Software\Classes' 'HKCU\Software\Classes'; do
    out="$work/export.reg"
    rm -f "$out"
    wine reg export "$hive" "$(wine winepath -w "$out" 2>/dev/null)" >/dev/null 2>&1 || continue
    iconv -f UTF-16 -t UTF-8 "$out" | grep -i -E 'B6A7921|A84526|ZeltaPj\.' || true
  done
}

expect_key() {  # key, value name ('' for the default), expected data
  local got
  # A missing key is a failure to report, not the end of the script.
  if [ -z "$2" ]; then got="$(wine reg query "$1" /ve 2>/dev/null | tr -d '\r' | awk -F'    ' 'NF>=4 {print $4}' || true)"
  else got="$(wine reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' | awk -F'    ' 'NF>=4 {print $4}' || true)"; fi
  [ "$got" = "$3" ] || fail "registry $1 ${2:-(default)}: got '$got', expected '$3'"
}

# A Wine program's output goes to a file, never into a pipe: Wine's own processes (services,
# explorer) that the program happens to start inherit its stderr and keep a pipe open after the
# program has ended, and a reader waiting for the pipe's end would wait for them.
run_wine_program() {  # output file, command (the loader, a Windows program, its arguments)...
  local out="$1" status=0
  shift
  bounded "$wine_limit" "$@" > "$out" 2>&1 || status=$?
  ((status != 124 && status != 137)) || echo "(ended after its limit of $wine_limit s)" >> "$out"
  return "$status"
}

run_script() {  # name, arguments...
  local name="$1" script="$work/$1.vbs" out="$work/$1.out" output began=$SECONDS
  shift
  cat "$here/check.vbs" "$here/$name.vbs" > "$script"
  run_wine_program "$out" "$loader" cscript //nologo "$(wine winepath -w "$script" 2>/dev/null)" "$@" || true
  output="$(tr -d '\r' < "$out" | quiet)"
  echo "$output" | sed 's/^/  /'
  echo "  ($name $*: $((SECONDS - began)) s)"
  if [ "$(echo "$output" | tail -n 1)" != "ZELTAPJ-WINE-OK $name" ]; then
    fail "VBScript suite $name $*"
    show_log "the component" "$work/LogFile.txt"
  fi
}

# The prefix's Wine server processes as `ps` shows them (pid, start, command; a `-k` or `-w` beside
# the server is one that was asked to end it or waits for it), or a line saying there is none.
prefix_server() {
  local dir pid found=0
  dir="${TMPDIR:-/tmp}/$(cat "$WINEPREFIX/wineserver" 2>/dev/null)"
  for pid in $(pgrep -x 'wineserver(32|64)?' || true); do
    [[ "$(readlink "/proc/$pid/cwd" 2>/dev/null)" == "$dir"/server-* ]] || continue
    ps -o pid=,lstart=,args= -p "$pid" && found=1
  done
  ((found)) || echo "none running"
}

# A C++ client: its exit code tells. Its argument is the DLL's Windows path unless others are given.
# Its own lines (stdout) are shown; Wine's error messages (stderr, with Wine's error channel on)
# only when it fails, with the prefix's server. The clients print a first line as soon as they
# start, so a failed one with no output never reached its main.
run_client() {  # program, locale ('' for the caller's), arguments...
  local program="$1" locale="$2" label out began=$SECONDS status=0
  shift 2
  label="$(basename "$program")${locale:+ ($locale)}"
  out="$work/$(basename "$program" .exe)${locale:+-$locale}.out"
  echo "--- $label"
  (($#)) || set -- "$dll_win"
  bounded "$wine_limit" env WINEDEBUG=err+all ${locale:+LC_ALL=$locale} "$loader" "$program" "$@" \
    > "$out" 2> "$out.wine" || status=$?
  tr -d '\r' < "$out" | quiet | sed 's/^/  /'
  echo "  ($((SECONDS - began)) s)"
  ((status == 0)) && return 0
  ((status != 124 && status != 137)) || echo "  (ended after its limit of $wine_limit s)"
  [ -s "$out" ] || echo "  it printed nothing, not even its first line: it never started, its writes failed (a full disk), or it was ended from outside (the Wine server ends a process with status 1)"
  show_log "Wine" "$out.wine"
  echo "  the prefix's Wine server now:"
  prefix_server | sed 's/^/    /'
  fail "$label (exit status $status)"
}

bridge_clsid='{B6A7921E-7661-11D3-9590-000000000000}'
application_clsid='{B6A7922A-7661-11D3-9590-000000000000}'
otherutils_clsid='{B6A7922F-7661-11D3-9590-000000000000}'
libid='{B6A7921C-7661-11D3-9590-000000000000}'

expect_class() {  # registry root, class name, its CLSID
  local clsid_key="$1\\CLSID\\$3" progid="ZeltaPj.$2"
  expect_key "$clsid_key" '' "$2"
  expect_key "$clsid_key\\InprocServer32" '' "$dll_win"
  expect_key "$clsid_key\\InprocServer32" ThreadingModel Apartment
  expect_key "$clsid_key\\ProgID" '' "$progid.1"
  expect_key "$clsid_key\\VersionIndependentProgID" '' "$progid"
  expect_key "$clsid_key\\TypeLib" '' "$libid"
  expect_key "$1\\$progid\\CLSID" '' "$3"
  expect_key "$1\\$progid\\CurVer" '' "$progid.1"
  expect_key "$1\\$progid.1\\CLSID" '' "$3"
}

echo "--- machine-wide registration"
wine regsvr32 /s "$dll_win" || fail "regsvr32 exited with $?"
classes='HKLM\Software\Classes'
expect_class "$classes" clsInCommunicate "$bridge_clsid"
expect_class "$classes" Application "$application_clsid"
expect_class "$classes" OtherUtils "$otherutils_clsid"
expect_key "$classes\\TypeLib\\$libid\\1.0\\0\\$arch" '' "$dll_win"

echo "--- VBScript (late binding)"
run_script bridge
run_script log "$work_win"

# Stand-ins served from another process, as the component meets the real programs.
host="$build/tests/wine/standin-host.exe"
with_standins() {  # situation, expected line of the host's report ('' for none), then the command to run
  local situation="$1" expected="$2" log="$work/host-$1-$(basename "$4" .exe).log" status=0
  shift 2
  start_helper "the stand-in host ($situation)" "$log" "READY $situation" 60 "$loader" "$host" "$situation" ||
    { fail "stand-in host ($situation) did not start"; return 0; }
  local before=$failures
  "$@"
  stop_helper "the stand-in host ($situation)" wine "$host" stop || status=$?
  ((status == 0)) || fail "stand-in host ($situation) exited with $status"
  ((failures == before)) || show_log "the stand-in host ($situation)" "$log"
  local report
  report="$(tr -d '\r' < "$log" | grep -E '^(Lexaro|PowerPoint):' || true)"
  echo "$report" | sed 's/^/  host: /'
  # The expected line names the program it is about.
  [ -z "$expected" ] || echo "$report" | grep -q -x -F "$expected" || fail "stand-in host ($situation): expected '$expected'"
}
# The bridge's creation: neither running, Lexaro without a memory, Lexaro with one but no
# PowerPoint, both.
echo "--- the bridge with stand-ins served across processes"
with_standins none '' run_script scenario 1
with_standins lexaro '' run_script scenario 2
with_standins memory '' run_script scenario 4
with_standins both '' run_script segments
# Two bridge objects registered twice as a client; the last release switched interaction on again.
with_standins both 'Lexaro: 2 client registration(s), interaction on' run_script scenario 0

# A user in front of the screen while a script runs: the answerer presses OK on every message
# box the component shows and reports it; the boxes seen must be those expected.
answerer="$build/tests/wine/message-box-answerer.exe"
answering() {  # expected "BOX title | prompt" lines ('' for none), then the command to run
  local expected="$1" log="$work/boxes.log" status=0
  shift
  start_helper "the message box answerer" "$log" "READY answerer" 60 "$loader" "$answerer" run ||
    { fail "the message box answerer did not start"; return 0; }
  local before=$failures
  "$@"
  stop_helper "the message box answerer" wine "$answerer" stop || status=$?
  ((status == 0)) || fail "the message box answerer exited with $status"
  ((failures == before)) || show_log "the message box answerer" "$log"
  local seen
  seen="$(tr -d '\r' < "$log" | grep '^BOX ' || true)"
  [ -z "$seen" ] || echo "$seen" | sed 's/^/  answered: /'
  [ "$seen" = "$expected" ] || fail "message boxes: expected '$expected'"
}

# The Application's start-up installs the component into the running PowerPoint from the add-in
# file in Templates beside the DLL; without PowerPoint or without the file it tells the user.
echo "--- Application and OtherUtils"
no_powerpoint='BOX Error | KORVAL Zelta J encountered an error finding PowerPoint! Unable to Continue
BOX Fatal Error | Unable to Continue'
answering "$no_powerpoint" run_script startup nopowerpoint
answering 'BOX Fatal Error | Unable to Continue' \
  with_standins both 'PowerPoint: add-ins none; menu none' run_script startup noaddin
# The stand-in's AddIns.Add takes any file that is there; Quit takes the add-in and the menu out.
mkdir -p "$work/Templates" && : > "$work/Templates/ZeltaJ.ppa"
answering '' with_standins both 'PowerPoint: add-ins ZeltaJ (loaded); menu Korval' run_script application stay "$work_win"
answering '' with_standins both 'PowerPoint: add-ins none; menu none' run_script application quit "$work_win"
# The same through the dual interfaces' vtables, from C++.
answering '' with_standins both 'PowerPoint: add-ins none; menu none' run_client "$build/tests/wine/application-client.exe" '' "$work_win"

for client in "$build"/tests/wine/*-test.exe; do
  [ -f "$client" ] || continue
  case "$(basename "$client")" in
    # The locale sets Wine's ANSI code page, in which log lines and face names are written and
    # INI files without a byte order mark are read.
    platform-services-test.exe | system-services-test.exe)
      run_client "$client" en_US.UTF-8; run_client "$client" ja_JP.UTF-8 ;;
    *) run_client "$client" '' ;;
  esac
done

# A suite of its own (a display, a prefix of its own): bounded as a whole, beside its own
# limits, and its output through a file.
run_suite() {  # label, script
  local out="$work/$(basename "$2" .sh).out" status=0
  bounded 900 bash "$here/$2" "$build" > "$out" 2>&1 || status=$?
  sed 's/^/  /' "$out"
  ((status == 0)) || fail "$1 (exit status $status)"
}

# The windows on a display of their own, with Wine's X11 driver in a prefix of their own.
echo "--- the window suite (windows.sh)"
run_suite "the window suite" windows.sh

# The rich-text box's window needs a display: its own script brings an Xvfb server and prefix.
run_suite "the rich-text box's window on a display" richbox-window.sh

echo "--- unregistration"
wine regsvr32 /s /u "$dll_win" || fail "regsvr32 /u exited with $?"
left="$(registry_traces)"
[ -z "$left" ] || fail "regsvr32 /u left keys behind:
$left"

echo "--- per-user registration"
wine regsvr32 /s /n /i:user "$dll_win" || fail "regsvr32 /n /i:user exited with $?"
expect_class 'HKCU\Software\Classes' clsInCommunicate "$bridge_clsid"
expect_class 'HKCU\Software\Classes' Application "$application_clsid"
expect_class 'HKCU\Software\Classes' OtherUtils "$otherutils_clsid"
if wine reg query "HKLM\\Software\\Classes\\CLSID\\$bridge_clsid" >/dev/null 2>&1; then
  fail "the per-user registration wrote the machine-wide class key"
fi
wine regsvr32 /s /u /n /i:user "$dll_win" || fail "regsvr32 /u /n /i:user exited with $?"
left="$(registry_traces)"
[ -z "$left" ] || fail "the per-user unregistration left keys behind:
$left"

bounded 30 wineserver -k || true
echo "Wine suite: $(( $(date +%s) - started )) s in all"
if ((failures)); then
  echo "$failures failure(s)"
  exit 1
fi
echo "Wine suite passed"
