#!/usr/bin/env bash
# Installs the Debian packages the project needs (only those missing), then
# configures and builds into build/ (or $ORVALA_BUILD_DIR).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

packages=(
  # toolchain
  g++ cmake ninja-build pkg-config ccache
  # windows, embedded browser, keyring
  qt6-base-dev qt6-webengine-dev qtkeychain-qt6-dev
  # database access and drivers
  unixodbc unixodbc-dev libsqliteodbc odbc-postgresql odbc-mariadb tdsodbc odbc-mdbtools
  # the SQLite library under the SQLite driver (set up before the driver starts it)
  libsqlite3-dev
  # Access keys, read from the file through MDBTools' own library
  mdbtools-dev
  # servers and clients used by the integration tests and the sample database
  sqlite3 postgresql mariadb-server python3
  # reading exported spreadsheets back in the tests (and the export benchmark's Python peers)
  unzip python3-openpyxl python3-xlsxwriter
  # spreadsheet workbooks: deflate for the streamed sheets
  zlib1g-dev
  # tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev
  # fonts so that offscreen windows render text
  fonts-dejavu-core
  # the Debian package and its checks: library dependencies, desktop validators,
  # manual page tools, bash completion
  dpkg-dev file desktop-file-utils appstream groff-base man-db bash-completion
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
if ((${#missing[@]})); then
  echo "setup: installing ${missing[*]}" >&2
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

[ "${ORVALA_SETUP_NO_BUILD:-0}" = 1 ] && exit 0
build="${ORVALA_BUILD_DIR:-$here/build}"
# Compiler cache entries do not depend on where the checkout lies.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$here}"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${ORVALA_BUILD_TYPE:-RelWithDebInfo}"
cmake --build "$build" -j"$(nproc)"
