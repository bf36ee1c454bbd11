#!/usr/bin/env bash
# Installs what is missing, builds and runs the gallery; arguments go to the
# gallery (see its --help: --page NAME, --list, --language en, ...). Without a
# display it writes one PNG per page into $BUILD_DIR/gallery/ instead.
#   BUILD_DIR  build folder (default: build)   JOBS  parallel build jobs (default: all cores)
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh

BUILD_DIR=${BUILD_DIR:-build}
cmake -S . -B "$BUILD_DIR" -DTESSERA_BUILD_EXAMPLES=ON
cmake --build "$BUILD_DIR" -j "${JOBS:-$(nproc)}" --target tessera_gallery

if { [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; } || [ "${QT_QPA_PLATFORM:-}" = "offscreen" ]; then
  # Nothing could be seen: shoot the pages, unless the arguments already ask
  # for something that needs no window.
  case " $* " in
    *" --screenshots"* | *" --list "* | *" --help "* | *" -h "*) ;;
    *) set -- --screenshots "$BUILD_DIR/gallery" "$@" ;;
  esac
fi
exec "$BUILD_DIR/bin/tessera_gallery" "$@"
