#!/usr/bin/env bash
# The one list of Debian packages the project builds with; installs the missing ones.
# Further packages named as arguments (tools such as valgrind) are installed the same way.
set -euo pipefail

PACKAGES=(
  build-essential
  cmake
  pkg-config
  qtbase5-dev
  qtbase5-dev-tools
  libqt5svg5-dev
  libqcustomplot-dev
  libspdlog-dev
  libfmt-dev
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

echo "Installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  SUDO="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
