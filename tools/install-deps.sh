#!/bin/sh
# Installs the Debian packages the build and the tests need, only those missing.
set -eu
packages="cmake g++ pkg-config libgtk-3-dev libwebkit2gtk-4.1-dev libbrotli-dev brotli
  emscripten libfast-float-dev libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth xdotool x11-utils webkit2gtk-driver chromium poppler-utils
  clang clang-format libclang-rt-14-dev binutils-mingw-w64-x86-64 fonts-dejavu-core fonts-symbola fonts-roboto-unhinted nlohmann-json3-dev python3"
missing=""
for p in $packages; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
  echo "Installing:$missing"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q
  # shellcheck disable=SC2086
  apt-get install -y -q --no-install-recommends $missing
fi
