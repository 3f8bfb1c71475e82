#!/usr/bin/env bash
# Starts (or stops) a throw-away PostgreSQL server for the integration tests:
# 127.0.0.1 only, a free port, a temporary data folder. As root the server runs
# as the postgres account (PostgreSQL refuses to run as root); otherwise as the
# invoking user.
#   test_server_postgres.sh start STATE_DIR SCHEMA.sql
#   test_server_postgres.sh stop STATE_DIR
# start writes STATE_DIR/postgres.env with the ODBC connection string.
set -euo pipefail
action="$1"; state="$2"
bin="$(ls -d /usr/lib/postgresql/*/bin | sort -V | tail -n1)"
env_file="$state/postgres.env"
as_server() { if [ "$(id -u)" -eq 0 ]; then runuser -u postgres -- "$@"; else "$@"; fi; }

if [ "$action" = stop ]; then
  [ -f "$env_file" ] || exit 0
  dir="$(sed -n 's/^DIR=//p' "$env_file")"
  as_server "$bin/pg_ctl" -D "$dir/data" -m fast -w stop >/dev/null 2>&1 || true
  rm -rf "$dir" "$env_file"
  exit 0
fi

schema="$3"
mkdir -p "$state"
rm -f "$env_file"
port="$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])')"
dir="$(mktemp -d /tmp/orvala-pg.XXXXXX)"
password='pg;pa}ss'
printf '%s\n' "$password" > "$dir/pwfile"
[ "$(id -u)" -ne 0 ] || chown -R postgres:postgres "$dir"
as_server "$bin/initdb" -D "$dir/data" -U postgres -A scram-sha-256 --pwfile="$dir/pwfile" \
  -E UTF8 --locale=C >"$dir/initdb.log" 2>&1
as_server "$bin/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w \
  -o "-c listen_addresses=127.0.0.1 -p $port -k $dir -c fsync=off" start >/dev/null
export PGPASSWORD="$password"
psql=(psql -X -q -v ON_ERROR_STOP=1 -h 127.0.0.1 -p "$port" -U postgres)
"${psql[@]}" -d postgres -c "CREATE DATABASE orvala"
"${psql[@]}" -d orvala -f "$schema" >/dev/null
braced_password="{${password//\}/\}\}}}"
cat > "$env_file" <<ENV
DIR=$dir
PORT=$port
CONNECTION=Driver={PostgreSQL Unicode};Server=127.0.0.1;Port=$port;Database=orvala;UID=postgres;PWD=$braced_password;
ENV
echo "PostgreSQL test server on 127.0.0.1:$port ($dir)"
