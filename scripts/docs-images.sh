#!/usr/bin/env bash
# Re-shoots the README's pictures: for every docs/images/<page>.png that
# README.md shows, runs the gallery with --page <page> offscreen and copies
# the page's shot (the window with its page list) over the committed one.
#   BUILD_DIR  build folder (default: build)   JOBS  parallel build jobs (default: all cores)
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh

BUILD_DIR=${BUILD_DIR:-build}
cmake -S . -B "$BUILD_DIR" -DTESSERA_BUILD_EXAMPLES=ON >/dev/null
cmake --build "$BUILD_DIR" -j "${JOBS:-$(nproc)}" --target tessera_gallery >/dev/null

PAGES=$(grep -o 'docs/images/[a-z0-9_-]*\.png' README.md | sed 's|^docs/images/||; s|\.png$||' | sort -u)
SHOTS=$(mktemp -d "${TMPDIR:-/tmp}/tessera-docs.XXXXXX")
trap 'rm -rf "$SHOTS"' EXIT
mkdir -p docs/images
count=0
for page in $PAGES; do
  QT_QPA_PLATFORM=offscreen "$BUILD_DIR/bin/tessera_gallery" --page "$page" --screenshots "$SHOTS/$page" >/dev/null
  cp "$SHOTS/$page/$page.png" docs/images/
  count=$((count + 1))
done
echo "Re-shot $count pictures into docs/images ($(du -sh docs/images | cut -f1) in all)"
