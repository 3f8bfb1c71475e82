#!/usr/bin/env bash
# Builds the Debian package orvala_<version>_amd64.deb into build/package/
# (or $ORVALA_BUILD_DIR/package/): installs what is missing and builds, like
# the README's set-up commands, then packs the install layout with CPack.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${ORVALA_BUILD_DIR:-$here/build}"

"$here/scripts/setup.sh"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$build/package"
ls "$build"/package/orvala_*_amd64.deb
