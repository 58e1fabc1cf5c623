#!/usr/bin/env bash
# Prepares the settings file of the demo data folder for a start against the
# local service; scripts/run.sh calls it before every start of the program.
#
#   scripts/demo-settings.sh <config.ini> <service address>
#
# - The service hosts point at the local service.
# - Unless a device was chosen in the file before, the program scans with
#   the device emulator (this computer has no camera of its own to find).
# - The emulator counts as calibrated today: it cannot be calibrated (it has
#   no power to adjust), and its calibration would be due on every day of the
#   demonstration. A multiplier stored before is kept.
# Every other setting of the file stays as the program left it.
set -euo pipefail
config="$1"
address="$2"
# The device emulator's chip id (LumexHardwareEmulator::ChipId).
emulator_chip="490048000351373135383134"
now="$(date -u +%s)"

touch "$config"
# Each entry: section, key, value, and whether an existing value is replaced
# ("set") or kept ("keep").
entries="service|host|$address|set
service|host_ru|$address|set
service|newshost|$address|set
calibration|date_$emulator_chip|$now|set
calibration|dateOffline_$emulator_chip|$now|set
calibration|multiplier_$emulator_chip|1|keep"
if ! grep -q '^\[device\]' "$config"; then
  entries="$entries
device|hardware|Emulator|keep"
fi

awk -v entries="$entries" '
  BEGIN {
    n = split(entries, lines, "\n")
    for (i = 1; i <= n; i++) {
      split(lines[i], f, "|")
      section[i] = f[1]; key[i] = f[2]; value[i] = f[3]; mode[i] = f[4]
      done[i] = 0
    }
  }
  function put_missing(name,   i) {
    for (i = 1; i <= n; i++)
      if (section[i] == name && !done[i]) { print key[i] "=" value[i]; done[i] = 1 }
  }
  /^\[/ {
    if (current != "") put_missing(current)
    current = substr($0, 2, length($0) - 2)
    print
    next
  }
  {
    for (i = 1; i <= n; i++) {
      if (section[i] == current && !done[i] && index($0, key[i] "=") == 1) {
        done[i] = 1
        if (mode[i] == "set") { print key[i] "=" value[i]; next }
      }
    }
    print
  }
  END {
    if (current != "") put_missing(current)
    for (i = 1; i <= n; i++) {
      if (done[i]) continue
      if (!(section[i] in opened)) { print "[" section[i] "]"; opened[section[i]] = 1 }
      print key[i] "=" value[i]
      done[i] = 1
    }
  }
' "$config" > "$config.new"
mv "$config.new" "$config"
