#!/usr/bin/env bash
# Installs the Debian 12 packages Dornavel and Tarsimo need to build, test and run.
# Only packages that are missing are installed; an up-to-date machine installs nothing.
set -euo pipefail

PACKAGES=(
  # toolchain (the build links with lld when it is installed; ccache is
  # optional, -DDORNAVEL_CCACHE=ON, and not installed here)
  g++ cmake ninja-build pkg-config git clang lld
  # Qt 6: core, widgets, charts, multimedia, embedded browser (drawn by Qt Quick), svg
  qt6-base-dev qt6-charts-dev qt6-multimedia-dev qt6-webengine-dev qt6-declarative-dev qt6-svg-dev
  libgl-dev
  # XML, HTTP with TLS, hashes, database client, JPEG
  libpugixml-dev libcurl4-openssl-dev libssl-dev libmariadb-dev libjpeg-dev
  # tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev
  # headless display and the statistics database for the companion's tests
  xvfb xauth mariadb-server mariadb-client
  # the stand-in services, and a real HTTP proxy for the proxy tests
  python3 tinyproxy-bin
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "All required packages are installed."
  exit 0
fi

echo "Installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
