#!/usr/bin/env bash
# Regenerates the LibreOffice-written fixture deck libreoffice.pptx from deck.fodp. Needs
# soffice (libreoffice-impress-nogui); the tests use the committed result and do not.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
soffice -env:UserInstallation="file://$work/profile" --headless --convert-to pptx --outdir "$work" "$here/deck.fodp" >/dev/null
mv "$work/deck.pptx" "$here/libreoffice.pptx"
echo "wrote $here/libreoffice.pptx"
