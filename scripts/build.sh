#!/usr/bin/env bash
# Configures and builds the tree in build/ (used by run.sh and test.sh).
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${VELMORA_BUILD_DIR:-$top/build}"
jobs="$(nproc 2>/dev/null || echo 2)"

if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug
fi
cmake --build "$build" --parallel "$jobs" "$@"
