#!/usr/bin/env bash
# The Windows build's tests under Wine: a fresh prefix inside the build tree, ZeltaPj.dll
# registered machine-wide with regsvr32, the VBScript suites through cscript, the C++ clients,
# then the registration removed again and the registry checked for anything left behind.
# Usage: tests/wine/run.sh BUILD_DIR (the win64 preset's build folder).
set -euo pipefail

build="$(cd "${1:?usage: run.sh BUILD_DIR}" && pwd)"
here="$(cd "$(dirname "$0")" && pwd)"
dll="$build/src/dll/ZeltaPj.dll"
[ -f "$dll" ] || { echo "no $dll: build the win64 preset first" >&2; exit 1; }

export WINEPREFIX="$build/wine-prefix"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="   # no Mono or Gecko installers
export WINEARCH=win64
unset DISPLAY WAYLAND_DISPLAY

# Wine's own start-up notes (no 32-bit Wine, no display for explorer) say nothing about the tests.
quiet() {
  grep -v -E 'wine32 is missing|multiarch needs|dpkg --add-architecture|apt-get install wine32|nodrv_CreateWindow|initialize_systray' || true
}

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
started=$(date +%s)

rm -rf "$WINEPREFIX"
wineboot -i >/dev/null 2>&1
wine reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d null /f >/dev/null 2>&1
wineserver -w
echo "fresh prefix: $(( $(date +%s) - started )) s"

# The DLL is tested from a folder of its own, where its log file appears.
work="$build/wine-work"
rm -rf "$work" && mkdir -p "$work"
cp "$dll" "$work/"
dll_win="$(winepath -w "$work/ZeltaPj.dll" 2>/dev/null)"
work_win="$(winepath -w "$work" 2>/dev/null)"

# Everything the server writes carries one of these: its CLSIDs, IIDs and LIBID share their
# first digits, and its ProgIDs their prefix.
registry_traces() {
  local hive out
  for hive in 'HKLM\Software\Classes' 'HKCU\Software\Classes'; do
    out="$work/export.reg"
    rm -f "$out"
    wine reg export "$hive" "$(winepath -w "$out" 2>/dev/null)" >/dev/null 2>&1 || continue
    iconv -f UTF-16 -t UTF-8 "$out" | grep -i -E 'B6A7921|A84526|ZeltaPj\.' || true
  done
}

expect_key() {  # key, value name ('' for the default), expected data
  local got
  if [ -z "$2" ]; then got="$(wine reg query "$1" /ve 2>/dev/null | tr -d '\r' | awk -F'    ' 'NF>=4 {print $4}')"
  else got="$(wine reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' | awk -F'    ' 'NF>=4 {print $4}')"; fi
  [ "$got" = "$3" ] || fail "registry $1 ${2:-(default)}: got '$got', expected '$3'"
}

run_script() {  # name, arguments...
  local name="$1" script="$work/$1.vbs" output
  shift
  cat "$here/check.vbs" "$here/$name.vbs" > "$script"
  output="$(timeout 120 wine cscript //nologo "$(winepath -w "$script" 2>/dev/null)" "$@" 2>&1 | tr -d '\r' | quiet)" || true
  echo "$output" | sed 's/^/  /'
  [ "$(echo "$output" | tail -n 1)" = "ZELTAPJ-WINE-OK $name" ] || fail "VBScript suite $name $*"
}

clsid='{B6A7921E-7661-11D3-9590-000000000000}'
libid='{B6A7921C-7661-11D3-9590-000000000000}'

echo "--- machine-wide registration"
wine regsvr32 /s "$dll_win" || fail "regsvr32 exited with $?"
classes='HKLM\Software\Classes'
expect_key "$classes\\CLSID\\$clsid\\InprocServer32" '' "$dll_win"
expect_key "$classes\\CLSID\\$clsid\\InprocServer32" ThreadingModel Apartment
expect_key "$classes\\CLSID\\$clsid\\ProgID" '' ZeltaPj.clsInCommunicate.1
expect_key "$classes\\CLSID\\$clsid\\VersionIndependentProgID" '' ZeltaPj.clsInCommunicate
expect_key "$classes\\CLSID\\$clsid\\TypeLib" '' "$libid"
expect_key "$classes\\ZeltaPj.clsInCommunicate\\CLSID" '' "$clsid"
expect_key "$classes\\ZeltaPj.clsInCommunicate\\CurVer" '' ZeltaPj.clsInCommunicate.1
expect_key "$classes\\ZeltaPj.clsInCommunicate.1\\CLSID" '' "$clsid"
expect_key "$classes\\TypeLib\\$libid\\1.0\\0\\win64" '' "$dll_win"

echo "--- VBScript (late binding)"
run_script bridge
run_script log "$work_win"

# The bridge's creation against stand-ins served from another process: neither running, Lexaro
# without a memory, Lexaro with one but no PowerPoint, both.
host="$build/tests/wine/standin-host.exe"
scenario() {  # situation, expected error value, expected line of the host's report ('' for none)
  local log="$work/host-$1.log" waited=0
  wine "$host" "$1" > "$log" 2>&1 &
  local pid=$!
  until grep -q "READY $1" "$log" 2>/dev/null; do
    sleep 1
    waited=$((waited + 1))
    if ((waited > 60)) || ! kill -0 "$pid" 2>/dev/null; then
      fail "stand-in host ($1) did not start: $(tr -d '\r' < "$log")"
      kill "$pid" 2>/dev/null || true
      return
    fi
  done
  run_script scenario "$2"
  wine "$host" stop || fail "stopping the stand-in host ($1)"
  wait "$pid" || fail "stand-in host ($1) exited with $?"
  local report
  report="$(tr -d '\r' < "$log" | grep '^Lexaro:' || true)"
  echo "  host: $report"
  [ -z "$3" ] || [ "$report" = "$3" ] || fail "stand-in host ($1): got '$report', expected '$3'"
}
echo "--- stand-ins served across processes"
scenario none 1 ''
scenario lexaro 2 ''
scenario memory 4 ''
# Two bridge objects registered twice as a client; the last release switched interaction on again.
scenario both 0 'Lexaro: 2 client registration(s), interaction on'

for client in "$build"/tests/wine/*-test.exe; do
  [ -f "$client" ] || continue
  echo "--- $(basename "$client")"
  if ! timeout 120 wine "$client" "$dll_win" 2>&1 | tr -d '\r' | quiet | sed 's/^/  /'; then
    fail "$(basename "$client")"
  fi
done

echo "--- unregistration"
wine regsvr32 /s /u "$dll_win" || fail "regsvr32 /u exited with $?"
left="$(registry_traces)"
[ -z "$left" ] || fail "regsvr32 /u left keys behind:
$left"

echo "--- per-user registration"
wine regsvr32 /s /n /i:user "$dll_win" || fail "regsvr32 /n /i:user exited with $?"
expect_key "HKCU\\Software\\Classes\\CLSID\\$clsid\\InprocServer32" ThreadingModel Apartment
expect_key "HKCU\\Software\\Classes\\ZeltaPj.clsInCommunicate\\CLSID" '' "$clsid"
if wine reg query "HKLM\\Software\\Classes\\CLSID\\$clsid" >/dev/null 2>&1; then
  fail "the per-user registration wrote the machine-wide class key"
fi
wine regsvr32 /s /u /n /i:user "$dll_win" || fail "regsvr32 /u /n /i:user exited with $?"
left="$(registry_traces)"
[ -z "$left" ] || fail "the per-user unregistration left keys behind:
$left"

wineserver -k || true
echo "Wine suite: $(( $(date +%s) - started )) s in all"
if ((failures)); then
  echo "$failures failure(s)"
  exit 1
fi
echo "Wine suite passed"
