#!/usr/bin/env bash
# Installs what is missing, builds the programs and makes the Debian package build/kestrelwing_*.deb.
set -euo pipefail
cd "$(dirname "$0")"

./scripts/install-deps.sh

jobs=$(nproc 2>/dev/null || echo 2)
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
cmake --build build --parallel "$jobs" --target kw_installed
cd build
cpack -G DEB
