#!/usr/bin/env bash
# Installs what is missing, builds, runs every test through CTest, then checks
# that a fresh project builds and runs against the installed library.
#   BUILD_DIR      build folder (default: build)
#   TESSERA_SANITIZE  e.g. address,undefined for a sanitizer build
#   SKIP_CONSUMER  set to 1 to skip the installed-package check
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$(pwd)

scripts/deps.sh

BUILD_DIR=${BUILD_DIR:-build}
JOBS=${JOBS:-$(nproc)}
cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=${BUILD_TYPE:-RelWithDebInfo} \
  -DTESSERA_BUILD_TESTS=ON -DTESSERA_BUILD_EXAMPLES=ON -DTESSERA_BUILD_BENCHMARKS=ON \
  -DTESSERA_SANITIZE="${TESSERA_SANITIZE:-}" \
  -DCMAKE_INSTALL_PREFIX="$ROOT/$BUILD_DIR/stage"
cmake --build "$BUILD_DIR" -j "$JOBS"

export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$BUILD_DIR" --output-on-failure -j "$JOBS" --timeout 300

if [ "${SKIP_CONSUMER:-0}" != "1" ]; then
  rm -rf "$BUILD_DIR/stage" "$BUILD_DIR/consumer"
  cmake --install "$BUILD_DIR" --prefix "$ROOT/$BUILD_DIR/stage" >/dev/null
  cmake -S tests/consumer -B "$BUILD_DIR/consumer" -DCMAKE_PREFIX_PATH="$ROOT/$BUILD_DIR/stage"
  cmake --build "$BUILD_DIR/consumer" -j "$JOBS"
  "$BUILD_DIR/consumer/consumer"
fi
echo "All tests passed."
