#!/bin/sh
# Installs what Kelvara needs on Debian 12, then configures and builds it in ./build.
set -eu
cd "$(dirname "$0")/.."

PACKAGES="g++ cmake ninja-build libgtest-dev libgmock-dev libbenchmark-dev python3 libglib2.0-bin
  qt6-base-dev qt6-charts-dev qt6-svg-dev libgl-dev libjpeg-dev xvfb xauth fonts-liberation
  qt6-qpa-plugins libqt6opengl6-dev libcli11-dev nlohmann-json3-dev shared-mime-info
  desktop-file-utils appstream man-db qt6-tools-dev qt6-l10n-tools dpkg-dev file"
missing=""
for p in $PACKAGES; do
  dpkg -s "$p" >/dev/null 2>&1 || missing="$missing $p"
done
if [ -n "$missing" ]; then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends $missing
fi

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build --parallel
