#!/usr/bin/env bash
# Configures and builds the tree in build/ (used by run.sh and test.sh).
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${VELMORA_BUILD_DIR:-$top/build}"
jobs="$(nproc 2>/dev/null || echo 2)"

if [ ! -f "$build/build.ninja" ]; then
  # Clang where the machine has it: it compiles the tree's Debug build in
  # about three quarters of GCC's time (a clean build on two cores: 243 s
  # against 332 s). A compiler named by CC and CXX is kept; an existing build
  # folder keeps the compiler it was configured with.
  compilers=()
  if [ -z "${CC:-}${CXX:-}" ] && command -v clang >/dev/null && command -v clang++ >/dev/null; then
    compilers=(-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++)
  fi
  cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug "${compilers[@]}"
fi
cmake --build "$build" --parallel "$jobs" "$@"
