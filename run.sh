#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it in its application folder build/app.
set -euo pipefail
cd "$(dirname "$0")"

./scripts/install-deps.sh

jobs=$(nproc 2>/dev/null || echo 2)
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
cmake --build build --parallel "$jobs" --target kestrelwing kestrelwing-cli kw_app_folder
exec ./build/app/kestrelwing "$@"
