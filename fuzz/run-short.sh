#!/usr/bin/env bash
# Builds the fuzz preset and runs the RTF reader's fuzzer for a fixed 60 s, then the settings
# file's, the number conversions', the INI profile reader's, the .pptx text bodies', the TMX
# reader's and the WA text transfer's for 20 s each, over the committed seed corpora, with a
# dictionary of its format's words for each fuzzer that has one; a crash, a leak or a broken
# property fails the run and leaves the input in build/fuzz/artifacts/.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --preset fuzz
cmake --build build/fuzz --target zeltapj_rtf_fuzzer zeltapj_settings_fuzzer zeltapj_numbers_fuzzer zeltapj_ini_fuzzer \
  zeltapj_pptx_fuzzer zeltapj_tmx_fuzzer zeltapj_watext_fuzzer

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p build/fuzz/artifacts

# New inputs go to a scratch directory of the fuzzer's own (the first one), so that the
# committed corpus stays as it is.
fuzz() {  # what it reads (for the message), fuzzer, seconds, longest input, corpus, libFuzzer options...
  local what="$1" fuzzer="$2" seconds="$3" longest="$4" corpus="$5" scratch
  shift 5
  scratch="$work/$(basename "$fuzzer")"
  mkdir -p "$scratch"
  if ! "build/fuzz/fuzz/$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len="$longest" \
      -artifact_prefix=build/fuzz/artifacts/ "$@" "$scratch" "$corpus"; then
    echo "FUZZING FAILED ($what): the failing input is in build/fuzz/artifacts/" >&2
    exit 1
  fi
}

fuzz "RTF reader" richtext/zeltapj_rtf_fuzzer 60 16384 fuzz/richtext/corpus -dict=fuzz/richtext/rtf.dict
fuzz "settings file" platform/zeltapj_settings_fuzzer 20 4096 fuzz/platform/corpus
fuzz "numbers" automation/zeltapj_numbers_fuzzer 20 1024 fuzz/automation/corpus
fuzz "INI profile" platform/zeltapj_ini_fuzzer 20 4096 fuzz/platform/ini-corpus -dict=fuzz/platform/ini.dict
fuzz ".pptx text bodies" powerpoint/zeltapj_pptx_fuzzer 20 65536 fuzz/powerpoint/corpus -dict=fuzz/powerpoint/pptx.dict
fuzz "TMX reader" lexaro/zeltapj_tmx_fuzzer 20 8192 fuzz/lexaro/corpus -dict=fuzz/lexaro/tmx.dict
fuzz "WA text" bridge/zeltapj_watext_fuzzer 20 4096 fuzz/bridge/corpus -dict=fuzz/bridge/watext.dict
