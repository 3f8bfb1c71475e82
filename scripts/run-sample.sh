#!/usr/bin/env bash
# Builds the program and opens the main window (offscreen when there is no display).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${ORVALA_BUILD_DIR:-$here/build}"

"$here/scripts/setup.sh"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display: not opening the main window." >&2
  exit 0
fi
exec "$build/orvala"
