#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it.
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$top/scripts/install-deps.sh"
bash "$top/scripts/build.sh" --target Velmora-Ostrela
build="${VELMORA_BUILD_DIR:-$top/build}"
exec "$build/bin/Velmora-Ostrela" "$@"
