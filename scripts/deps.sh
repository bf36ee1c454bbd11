#!/usr/bin/env bash
# The one list of Debian packages the project builds with; installs the missing ones.
# Further packages named as arguments (tools such as valgrind) are installed the same way.
# Runs as root, or as a user with sudo. apt's and dpkg's progress goes to a log
# file under ${TMPDIR:-/tmp}, shown only when the installation fails.
set -euo pipefail

PACKAGES=(
  build-essential
  cmake
  pkg-config
  qtbase5-dev
  qtbase5-dev-tools
  qttools5-dev          # Qt5LinguistTools for CMake: the translations
  qttools5-dev-tools    # lupdate and lrelease
  libqt5svg5-dev
  libqcustomplot-dev
  libspdlog-dev
  libfmt-dev
  fonts-wqy-microhei    # a CJK font, so the library's Chinese texts render
  "$@"
)

missing=()
for pkg in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$pkg")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

# sudo drops the caller's environment, so the non-interactive front end is
# handed through env; without it debconf falls back noisily from dialog to
# readline to teletype for every package that asks a question.
if [ "$(id -u)" -eq 0 ]; then
  AS_ROOT=(env DEBIAN_FRONTEND=noninteractive)
elif command -v sudo >/dev/null 2>&1; then
  AS_ROOT=(sudo env DEBIAN_FRONTEND=noninteractive)
else
  echo "deps.sh: these Debian packages are missing: ${missing[*]}" >&2
  echo "deps.sh: run this script as root, or install sudo, so that it can install them" >&2
  exit 1
fi

LOG=$(mktemp "${TMPDIR:-/tmp}/tessera-deps.XXXXXX.log")
echo "Installing ${missing[*]} (apt's output: $LOG)"
if ! { "${AS_ROOT[@]}" apt-get update &&
       "${AS_ROOT[@]}" apt-get install -y --no-install-recommends "${missing[@]}"; } >"$LOG" 2>&1 </dev/null; then
  echo "deps.sh: installing the packages failed; the end of $LOG:" >&2
  tail -n 30 "$LOG" >&2
  exit 1
fi
