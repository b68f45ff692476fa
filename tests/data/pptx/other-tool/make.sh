#!/usr/bin/env bash
# Regenerates deck.pptx (pptxgenjs, from npm) and memory.tmx (translate-toolkit's po2tmx from
# the PO files) for the end-to-end run on another tool's deck. Needs node with npm and
# translate-toolkit; the tests use the committed results and need neither.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
(cd "$work" && npm install --silent --no-audit --no-fund pptxgenjs@3.12.0 >/dev/null && cp "$here/deck.js" . &&
  node deck.js "$work/deck.pptx" >/dev/null)
mv "$work/deck.pptx" "$here/deck.pptx"
/usr/bin/python3 "$here/memory.py" "$here/memory.tmx"
echo "wrote $here/deck.pptx"
