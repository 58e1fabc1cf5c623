#!/usr/bin/env bash
# Installs every Debian 12 package that the build and the tests need, and only
# what is missing. Runs as root (or through sudo when it is available).
set -euo pipefail

packages=(
  # tool chain; clang: the updater's sources are checked to compile with it too
  build-essential cmake ninja-build pkg-config ccache clang-format mold clang
  # Qt 5.15
  qtbase5-dev qtbase5-private-dev qttools5-dev qttools5-dev-tools
  libqt5svg5-dev libqt5serialport5-dev libqt5websockets5-dev
  qtdeclarative5-dev qtconnectivity5-dev
  # the local service: Qt Sql (in qtbase5-dev) with its SQLite driver
  libqt5sql5-sqlite
  # libraries
  libxlsxwriter-dev libqrcodegencpp-dev libsoundtouch-dev libmp3lame-dev
  libpoco-dev zlib1g-dev libftdi1-dev libusb-1.0-0-dev qtkeychain-qt5-dev
  libavformat-dev libavcodec-dev libswscale-dev libavutil-dev
  # the t-test and U-test of the monitoring statistics
  libalglib-dev
  # tests: fonts for rendered text, unzip to look into written archives
  fonts-dejavu-core unzip libbenchmark-dev python3-openpyxl poppler-utils
  # the Chinese, Japanese and Korean texts of the program and its reports
  fonts-wqy-microhei
  # Arabic in italics and bold italics: the DejaVu oblique faces have no
  # Arabic letters, and Qt falls back to this face (slanted by Qt) for them
  fonts-kacst-one
  # the toolkit's own texts (file dialogs, context menus) in the chosen language
  qttranslations5-l10n
  # tests: the chakra music is measured with ffprobe and sox
  ffmpeg sox
  # tests: the updater's signing keys; Xvfb for the tests that start a display
  openssl xvfb
  # tests: the updater's flush before its closing record, read from its calls
  strace
  # tests: locale sources, from which a test builds a decimal-comma locale
  locales
  # tests: a BlueZ stand-in on a private D-Bus
  dbus python3-dbusmock
)

# One query for the whole list (one per package took seconds on every start);
# a package that dpkg does not know is left out of its answer.
declare -A present=()
while IFS=$'\t' read -r name status; do
  if [ "$status" = "install ok installed" ]; then
    present["$name"]=1
  fi
done < <(dpkg-query -W -f='${Package}\t${Status}\n' "${packages[@]}" 2>/dev/null || true)
missing=()
for p in "${packages[@]}"; do
  if [ -z "${present[$p]:-}" ]; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
as_root=()
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null 2>&1; then
    as_root=(sudo)
  else
    echo "These packages are missing and this script is not run as root: ${missing[*]}" >&2
    exit 1
  fi
fi
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -q
"${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
