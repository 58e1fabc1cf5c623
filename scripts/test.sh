#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$top/scripts/install-deps.sh"
bash "$top/scripts/build.sh"
build="${VELMORA_BUILD_DIR:-$top/build}"
cd "$build"
export QT_QPA_PLATFORM=offscreen
# Twice as many tests as cores: a third of the tests' time is spent waiting
# (on the loopback servers, on child processes, on the program's timers).
jobs="$(nproc 2>/dev/null || echo 2)"
ctest --output-on-failure --parallel "$((2 * jobs))" "$@"
