#!/usr/bin/env bash
# Starts (or stops) a throw-away MariaDB server for the integration tests:
# 127.0.0.1 only, a free port, a socket and data folder in a temporary folder.
# As root the server runs as the mysql account; otherwise as the invoking user,
# who then administers it through the socket under their own name.
#   test_server_mariadb.sh start STATE_DIR SCHEMA.sql
#   test_server_mariadb.sh stop STATE_DIR
# start writes STATE_DIR/mariadb.env with the ODBC connection string.
set -euo pipefail
action="$1"; state="$2"
env_file="$state/mariadb.env"

if [ "$action" = stop ]; then
  [ -f "$env_file" ] || exit 0
  dir="$(sed -n 's/^DIR=//p' "$env_file")"
  if [ -f "$dir/mariadbd.pid" ]; then
    pid="$(cat "$dir/mariadbd.pid")"
    kill "$pid" 2>/dev/null || true
    for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  fi
  rm -rf "$dir" "$env_file"
  exit 0
fi

schema="$3"
mkdir -p "$state"
rm -f "$env_file"
port="$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])')"
dir="$(mktemp -d /tmp/orvala-mariadb.XXXXXX)"
if [ "$(id -u)" -eq 0 ]; then
  server_user=mysql admin=root
  chown mysql:mysql "$dir"
  as_server() { runuser -u mysql -- "$@"; }
else
  server_user="$(id -un)" admin="$(id -un)"
  as_server() { "$@"; }
fi
mariadb-install-db --no-defaults --user="$server_user" --datadir="$dir/data" --skip-test-db >"$dir/install.log" 2>&1
as_server mariadbd --no-defaults --datadir="$dir/data" --socket="$dir/mariadb.sock" \
  --port="$port" --bind-address=127.0.0.1 --pid-file="$dir/mariadbd.pid" --skip-log-bin \
  --innodb-buffer-pool-size=32M >"$dir/server.log" 2>&1 &
for _ in $(seq 300); do
  [ -S "$dir/mariadb.sock" ] && mariadb --no-defaults -S "$dir/mariadb.sock" -u "$admin" -e "SELECT 1" >/dev/null 2>&1 && break
  sleep 0.1
done
password='mdb-test-pw'
mariadb --no-defaults -S "$dir/mariadb.sock" -u "$admin" <<SQL
CREATE DATABASE orvala;
CREATE USER 'orvala'@'127.0.0.1' IDENTIFIED BY '$password';
GRANT ALL ON orvala.* TO 'orvala'@'127.0.0.1';
SQL
mariadb --no-defaults -S "$dir/mariadb.sock" -u "$admin" orvala < "$schema"
cat > "$env_file" <<ENV
DIR=$dir
PORT=$port
CONNECTION=Driver={MariaDB Unicode};Server=127.0.0.1;Port=$port;Database=orvala;UID=orvala;PWD=$password;
ENV
echo "MariaDB test server on 127.0.0.1:$port ($dir)"
