#!/usr/bin/env bash
# Builds the fuzz preset and runs the RTF reader's fuzzer for a fixed 60 s, then the settings
# file's, the number conversions', the INI profile reader's, the .pptx text bodies', the TMX
# reader's and the WA text transfer's for 20 s each, over the committed seed corpora; a crash, a
# leak or a broken property fails the run and leaves the input in build/fuzz/artifacts/.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --preset fuzz
cmake --build build/fuzz --target zeltapj_rtf_fuzzer zeltapj_settings_fuzzer zeltapj_numbers_fuzzer zeltapj_ini_fuzzer \
  zeltapj_pptx_fuzzer zeltapj_tmx_fuzzer zeltapj_watext_fuzzer

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p build/fuzz/artifacts "$work/settings" "$work/numbers" "$work/ini" "$work/pptx" "$work/tmx" "$work/watext"
# New inputs go to the scratch directory (the first one), so the committed corpus stays as it is.
if ! build/fuzz/fuzz/richtext/zeltapj_rtf_fuzzer -max_total_time=60 -timeout=10 -rss_limit_mb=2048 \
    -max_len=16384 -dict=fuzz/richtext/rtf.dict -artifact_prefix=build/fuzz/artifacts/ "$work" fuzz/richtext/corpus; then
  echo "FUZZING FAILED: the failing input is in build/fuzz/artifacts/" >&2
  exit 1
fi
if ! build/fuzz/fuzz/platform/zeltapj_settings_fuzzer -max_total_time=20 -timeout=10 -rss_limit_mb=2048 \
    -max_len=4096 -artifact_prefix=build/fuzz/artifacts/ "$work/settings" fuzz/platform/corpus; then
  echo "FUZZING FAILED (settings file): the failing input is in build/fuzz/artifacts/" >&2
  exit 1
fi
if ! build/fuzz/fuzz/automation/zeltapj_numbers_fuzzer -max_total_time=20 -timeout=10 -rss_limit_mb=2048 \
    -max_len=1024 -artifact_prefix=build/fuzz/artifacts/ "$work/numbers" fuzz/automation/corpus; then
  echo "FUZZING FAILED (numbers): the failing input is in build/fuzz/artifacts/" >&2
  exit 1
fi
if ! build/fuzz/fuzz/platform/zeltapj_ini_fuzzer -max_total_time=20 -timeout=10 -rss_limit_mb=2048 \
    -max_len=4096 -artifact_prefix=build/fuzz/artifacts/ "$work/ini" fuzz/platform/ini-corpus; then
  echo "FUZZING FAILED (INI profile): the failing input is in build/fuzz/artifacts/" >&2
  exit 1
fi
if ! build/fuzz/fuzz/powerpoint/zeltapj_pptx_fuzzer -max_total_time=20 -timeout=10 -rss_limit_mb=2048 \
    -max_len=65536 -artifact_prefix=build/fuzz/artifacts/ "$work/pptx" fuzz/powerpoint/corpus; then
  echo "FUZZING FAILED (.pptx text bodies): the failing input is in build/fuzz/artifacts/" >&2
  exit 1
fi
if ! build/fuzz/fuzz/lexaro/zeltapj_tmx_fuzzer -max_total_time=20 -timeout=10 -rss_limit_mb=2048 \
    -max_len=8192 -dict=fuzz/lexaro/tmx.dict -artifact_prefix=build/fuzz/artifacts/ "$work/tmx" fuzz/lexaro/corpus; then
  echo "FUZZING FAILED (TMX reader): the failing input is in build/fuzz/artifacts/" >&2
  exit 1
fi
if ! build/fuzz/fuzz/bridge/zeltapj_watext_fuzzer -max_total_time=20 -timeout=10 -rss_limit_mb=2048 \
    -max_len=4096 -artifact_prefix=build/fuzz/artifacts/ "$work/watext" fuzz/bridge/corpus; then
  echo "FUZZING FAILED (WA text): the failing input is in build/fuzz/artifacts/" >&2
  exit 1
fi
