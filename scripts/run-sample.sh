#!/usr/bin/env bash
# Builds the program, generates the web project of the bundled sample database
# into build/sample-project/, then opens the main window when a display is present.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${ORVALA_BUILD_DIR:-$here/build}"

"$here/scripts/setup.sh"

out="$build/sample-project"
"$build/orvala" generate \
  --connection "Driver=SQLite3;Database=$build/sample/shop.db;" \
  --prefix Shop_ --path "$out" --all --join-classes --aspx
echo "Generated the sample project into $out/Shop_Web (table list: $out/Shop_tables.txt)"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display: not opening the main window."
  exit 0
fi
exec "$build/orvala"
