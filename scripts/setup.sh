#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine (installs what the build needs when it is
# missing) and builds everything into build/.
#   BUILD_DIR=<dir>        build folder (build)
#   BUILD_TYPE=<type>      CMake build type (RelWithDebInfo for a new folder)
#   JOBS=<n>               parallel build jobs (all processors)
#   HALDEMOR_CMAKE_ARGS    further configure arguments, e.g. "-DHALDEMOR_WERROR=OFF"
set -euo pipefail
cd "$(dirname "$0")/.."

PACKAGES=(
  build-essential cmake ninja-build ccache pkg-config
  qtbase5-dev qtbase5-private-dev qtbase5-dev-tools
  libsisl-dev
  libocct-foundation-dev libocct-modeling-data-dev libocct-modeling-algorithms-dev
  libgeos-dev
  libcgal-dev libgmp-dev libmpfr-dev libpolyclipping-dev
  libeigen3-dev liblapacke-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libssl-dev zlib1g-dev openssl
  libboost-context-dev valgrind
  qt5-assistant qttools5-dev-tools
  libfontconfig-dev libfreetype-dev fonts-dejavu-core fonts-wqy-zenhei
  xvfb xauth mesa-utils libgl1-mesa-dri libgl1-mesa-dev
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi

BUILD_DIR=${BUILD_DIR:-build}
JOBS=${JOBS:-$(nproc)}
cmake -S . -B "$BUILD_DIR" -G Ninja ${BUILD_TYPE:+-DCMAKE_BUILD_TYPE="$BUILD_TYPE"} \
  ${HALDEMOR_CMAKE_ARGS:-}
cmake --build "$BUILD_DIR" -j"$JOBS"
