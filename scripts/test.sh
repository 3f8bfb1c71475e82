#!/usr/bin/env bash
# Installs what is missing, builds, starts nothing it does not need, and runs the whole test suite.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${ORVALA_BUILD_DIR:-$here/build}"

"$here/scripts/setup.sh"

# Windows run offscreen; the embedded browser runs as root without a GPU.
export QT_QPA_PLATFORM=offscreen
export QTWEBENGINE_CHROMIUM_FLAGS="${QTWEBENGINE_CHROMIUM_FLAGS:---no-sandbox --disable-gpu}"
# Tests never reach the desktop's keyring or session bus.
export DBUS_SESSION_BUS_ADDRESS="unix:path=/nonexistent/orvala-test-bus"

cd "$build"
ctest --output-on-failure --timeout 600 -j"$(nproc)" "$@"
