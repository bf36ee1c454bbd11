#!/usr/bin/env bash
# Installs what is missing, builds, runs every test through CTest, shoots every
# gallery page once offscreen (a page that crashes or comes out blank fails),
# then checks that a fresh project builds and runs against the library
# installed into $BUILD_DIR/stage.
#   BUILD_DIR      build folder (default: build)
#   JOBS           parallel build and test jobs (default: all cores)
#   TESSERA_SANITIZE  e.g. address,undefined for a sanitizer build
#   SKIP_GALLERY   set to 1 to skip the gallery's screenshot run
#   SKIP_CONSUMER  set to 1 to skip the installed-package check
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$(pwd)

scripts/deps.sh

BUILD_DIR=${BUILD_DIR:-build}
# The install prefix and the consumer's search path must be absolute.
case "$BUILD_DIR" in
  /*) ;;
  *) BUILD_DIR="$ROOT/$BUILD_DIR" ;;
esac
JOBS=${JOBS:-$(nproc)}
cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=${BUILD_TYPE:-RelWithDebInfo} \
  -DTESSERA_BUILD_TESTS=ON -DTESSERA_BUILD_EXAMPLES=ON -DTESSERA_BUILD_BENCHMARKS=ON \
  -DTESSERA_SANITIZE="${TESSERA_SANITIZE:-}" \
  -DCMAKE_INSTALL_PREFIX="$BUILD_DIR/stage"
cmake --build "$BUILD_DIR" -j "$JOBS"

export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$BUILD_DIR" --output-on-failure -j "$JOBS" --timeout 300

if [ "${SKIP_GALLERY:-0}" != "1" ]; then
  SHOTS=$(mktemp -d "${TMPDIR:-/tmp}/tessera-gallery.XXXXXX")
  trap 'rm -rf "$SHOTS"' EXIT
  if [ -n "${TESSERA_SANITIZE:-}" ]; then
    # The tests' sanitizer settings: Qt's own one-time allocations are suppressed there.
    export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
    export LSAN_OPTIONS=suppressions=$ROOT/tests/lsan.supp:print_suppressions=0
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1:suppressions=$ROOT/tests/ubsan.supp
  fi
  "$BUILD_DIR/bin/tessera_gallery" --screenshots "$SHOTS"
  rm -rf "$SHOTS"
fi

if [ "${SKIP_CONSUMER:-0}" != "1" ]; then
  rm -rf "$BUILD_DIR/stage" "$BUILD_DIR/consumer"
  cmake --install "$BUILD_DIR" --prefix "$BUILD_DIR/stage" >/dev/null
  # The public headers are installed under their include paths; the internal ones are not.
  for header in tessera/tessera.h zrwidgets/qssloader.h applicationtheme/uapplicationtheme.h \
                vqspdlog/spdlogapplication.h; do
    [ -f "$BUILD_DIR/stage/include/$header" ] || { echo "not installed: $header" >&2; exit 1; }
  done
  if [ -e "$BUILD_DIR/stage/include/tessera/private" ]; then
    echo "internal headers were installed" >&2
    exit 1
  fi
  # Only the installed tree may satisfy find_package(tessera).
  cmake -S tests/consumer -B "$BUILD_DIR/consumer" -DCMAKE_PREFIX_PATH="$BUILD_DIR/stage" \
    -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF
  cmake --build "$BUILD_DIR/consumer" -j "$JOBS"
  "$BUILD_DIR/consumer/consumer"
fi
echo "All tests passed."
