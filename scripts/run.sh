#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it.
#
#   scripts/run.sh [program arguments]
#       Starts the local service (a stand-in of the cloud service on
#       127.0.0.1, for trying and testing the program) and the program
#       against it, on a demo data folder of its own under the build folder:
#       the user's own settings are not touched. The service stops when the
#       program ends. Sign in with the demo login the service prints.
#
#   scripts/run.sh --own-data [program arguments]
#       Starts the program alone on its ordinary data folder and service
#       settings.
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${VELMORA_BUILD_DIR:-$top/build}"

own_data=0
if [ "${1:-}" = "--own-data" ]; then
  own_data=1
  shift
fi

bash "$top/scripts/install-deps.sh"
# The program with what it starts and loads from its own folder: the updater
# Skerrow (with the build tree's key for patch signatures) and the Bluetooth
# bridge Vorn.
targets=(Velmora-Ostrela Skerrow Vorn)
if [ "$own_data" -eq 1 ]; then
  bash "$top/scripts/build.sh" --target "${targets[@]}"
  exec "$build/bin/Velmora-Ostrela" "$@"
fi
bash "$top/scripts/build.sh" --target "${targets[@]}" velmora-localservice

demo="$build/demo"
service_data="$demo/service"
program_data="$demo/program"
port_file="$demo/service.port"
mkdir -p "$service_data" "$program_data"
rm -f "$port_file"

"$build/bin/velmora-localservice" --port-file "$port_file" "$service_data" &
service_pid=$!
stop_service() {
  if kill -0 "$service_pid" 2>/dev/null; then
    kill "$service_pid" 2>/dev/null || true
    wait "$service_pid" 2>/dev/null || true
  fi
}
trap stop_service EXIT

for _ in $(seq 1 600); do
  if [ -s "$port_file" ]; then
    break
  fi
  if ! kill -0 "$service_pid" 2>/dev/null; then
    echo "The local service did not start." >&2
    exit 1
  fi
  sleep 0.1
done
if [ ! -s "$port_file" ]; then
  echo "The local service did not report its port." >&2
  exit 1
fi
address="http://127.0.0.1:$(tr -d '[:space:]' < "$port_file")"

# The demo folder's settings: the service hosts, the device emulator and its
# calibration (scripts/demo-settings.sh says what and why).
bash "$top/scripts/demo-settings.sh" "$program_data/config.ini" "$address"

VELMORA_DATA_DIR="$program_data" "$build/bin/Velmora-Ostrela" "$@"
