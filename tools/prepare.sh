#!/bin/sh
# Installs what is missing (Debian packages, npm packages) and builds everything into build/.
set -eu
cd "$(dirname "$0")/.."
tools/install-deps.sh
if [ ! -f node_modules/.package-lock.json ] || [ package-lock.json -nt node_modules/.package-lock.json ]; then
  npm ci --no-audit --no-fund
fi
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release "$@"
cmake --build build -j "$(nproc)"
