#!/usr/bin/env bash
# Checks that one run of the build command brings a form's change into the
# program: changes a text of a form, builds once, finds the text in the
# library and nothing left to build, then puts the form back and builds again.
# Needs a built tree (BUILD_DIR, default build/).
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${VELMORA_BUILD_DIR:-$top/build}"
form="$top/scripting/calcscriptwindow.ui"
original="$(mktemp)"
cp -p "$form" "$original"
restore() {
  cp -p "$original" "$form"
  touch "$form"
  rm -f "$original"
}
trap restore EXIT

marker="Form check $$ $(date +%s)"
sed -i "s|<string>Script editor</string>|<string>$marker</string>|" "$form"
grep -q "$marker" "$form"
bash "$top/scripts/build.sh" >/dev/null
if ! grep -qaF "$marker" "$build/libvelmora.so"; then
  echo "The build after a change of $(basename "$form") left the old form in the library" >&2
  exit 1
fi
left="$(bash "$top/scripts/build.sh" | grep -v 'Re-checking globbed' || true)"
if [ "$left" != "ninja: no work to do." ]; then
  echo "One build after a change of $(basename "$form") left work for a second:" >&2
  echo "$left" | head -n 5 >&2
  exit 1
fi
restore
trap - EXIT
bash "$top/scripts/build.sh" >/dev/null
echo "One build after a form's change built it"
