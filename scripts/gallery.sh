#!/usr/bin/env bash
# Installs what is missing, builds and runs the gallery. Without a display it
# runs offscreen and writes one PNG per page into build/gallery/.
#   BUILD_DIR  build folder (default: build)   JOBS  parallel build jobs (default: all cores)
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh

BUILD_DIR=${BUILD_DIR:-build}
cmake -S . -B "$BUILD_DIR" -DTESSERA_BUILD_EXAMPLES=ON
cmake --build "$BUILD_DIR" -j "${JOBS:-$(nproc)}" --target tessera_gallery

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] || [ "${QT_QPA_PLATFORM:-}" = "offscreen" ]; then
  QT_QPA_PLATFORM=offscreen "$BUILD_DIR/bin/tessera_gallery" --screenshots "$BUILD_DIR/gallery" "$@"
else
  "$BUILD_DIR/bin/tessera_gallery" "$@"
fi
