#!/usr/bin/env bash
# Runs the generated data-access classes against a real database: generates them
# with `orvala generate` (join classes, Web.config), builds the data-access file as
# a library with the .NET SDK, and runs a console program of checks over it with
# DBType ODBC and the <appSettings> of the generated Web.config, through
# System.Data.Odbc on unixODBC. The checks judge by what the database holds.
#   run_generated.sh ORVALA WORK sqlite SAMPLE_DB           the sample and the ledger, in SQLite files
#   run_generated.sh ORVALA WORK postgres|mariadb STATE_DIR  the ledger on the test server of STATE_DIR
# Prints one PASS/FAIL line per check; exits 0 when all pass, 77 (skipped)
# without dotnet, non-zero otherwise.
set -euo pipefail
orvala="$1" work="$2" database="$3" source="$4"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

if ! command -v dotnet >/dev/null 2>&1; then
    echo "dotnet not found: generated VB.NET not run"
    exit 77
fi
export DOTNET_CLI_TELEMETRY_OPTOUT=1 DOTNET_NOLOGO=1 DOTNET_SKIP_FIRST_TIME_EXPERIENCE=1 DOTNET_CLI_USE_MSBUILD_SERVER=0
# The checks set the cultures they test themselves; the process starts in none in particular.
export LC_ALL=C.UTF-8
mkdir -p "$work"
work="$(cd "$work" && pwd)"
# Packages are kept under the build tree, shared by the databases, so that later runs restore nothing.
export NUGET_PACKAGES="$work/packages"
dir="$work/$database"
rm -rf "$dir"
mkdir -p "$dir"
cp "$here/../vbnet_compile/generated_code.props" "$here/checks_program.props" "$dir/"
cp -r "$here/../vbnet_compile/stubs" "$dir/stubs"
cat >"$dir/NuGet.config" <<'XML'
<?xml version="1.0" encoding="utf-8"?>
<configuration>
  <packageSources>
    <clear />
    <add key="nuget.org" value="https://api.nuget.org/v3/index.json" />
  </packageSources>
</configuration>
XML

solution=("<Solution>" "  <Project Path=\"stubs/PlatformStubs.csproj\" />")
runs=()

# Generates the classes of one fixture's database and writes its two projects.
#   add_fixture NAME PROJECT PREFIX CONNECTION RESET_COMMAND LABEL DIALECT [CHECK OPTIONS...]
add_fixture() {
    local name="$1" project="$2" prefix="$3" connection="$4" reset="$5" label="$6" dialect="$7"
    shift 7
    local fixture="$dir/$name"
    mkdir -p "$fixture/generated"
    # The connection string, password included, stays off the command line.
    # The classes cover the tables and the views (--all takes tables only); no
    # fixture name holds a comma.
    local tables
    if ! tables=$({ ORVALA_RUN_CONNECTION="$connection" "$orvala" tables --connection-env ORVALA_RUN_CONNECTION &&
                    ORVALA_RUN_CONNECTION="$connection" "$orvala" tables --connection-env ORVALA_RUN_CONNECTION --views; } \
                      2>"$fixture/generate.log" | paste -sd, -) ||
       ! ORVALA_RUN_CONNECTION="$connection" "$orvala" generate --connection-env ORVALA_RUN_CONNECTION \
            --tables "$tables" --prefix "$prefix" --project "$project" --join-classes --web-config --path "$fixture/generated" \
            >>"$fixture/generate.log" 2>&1; then
        cat "$fixture/generate.log"
        echo "$label: generation failed"
        exit 1
    fi
    local classes="$fixture/generated/$project/Data_Access/${prefix}Classes.vb"
    local web_config="$fixture/generated/$project/Web.config"
    if [ ! -f "$classes" ] || [ ! -f "$web_config" ]; then
        echo "$label: no data-access file or Web.config written"
        exit 1
    fi
    # The program reads the keys of the generated Web.config, and only those.
    python3 - "$web_config" "$fixture/App.config" "$prefix" "$label" <<'PY'
import sys, xml.etree.ElementTree as ET
web_config, app_config, prefix, label = sys.argv[1:]
text = open(web_config, 'rb').read().decode('cp1252')
if text.startswith('<?xml'):
    text = text.split('?>', 1)[1]
settings = ET.fromstring(text).find('appSettings')
values = {add.get('key'): add.get('value') for add in settings.findall('add')}
if values.get(prefix + 'DBType', '').lower() != 'odbc':
    sys.exit(f"{label}: Web.config names the provider {values.get(prefix + 'DBType')!r}, expected ODBC")
with open(app_config, 'w', encoding='utf-8') as out:
    out.write('<?xml version="1.0" encoding="utf-8"?>\n<configuration>\n')
    out.write(ET.tostring(settings, encoding='unicode'))
    out.write('\n</configuration>\n')
PY
    cat >"$fixture/${name}_classes.vbproj" <<XML
<Project Sdk="Microsoft.NET.Sdk">
  <PropertyGroup>
    <RootNamespace>$project</RootNamespace>
    <AssemblyName>$project</AssemblyName>
    <GeneratedFolder>generated</GeneratedFolder>
    <CompilePages>false</CompilePages>
  </PropertyGroup>
  <Import Project="../generated_code.props" />
</Project>
XML
    cat >"$fixture/${name}_checks.vbproj" <<XML
<Project Sdk="Microsoft.NET.Sdk">
  <PropertyGroup>
    <ChecksSource>$here</ChecksSource>
    <FixtureFolder>$name</FixtureFolder>
  </PropertyGroup>
  <Import Project="../checks_program.props" />
</Project>
XML
    solution+=("  <Project Path=\"$name/${name}_classes.vbproj\" />" "  <Project Path=\"$name/${name}_checks.vbproj\" />")
    # One run line per fixture: the reset command, then the program's arguments.
    runs+=("$name"$'\t'"$reset"$'\t'"--database $label --dialect $dialect $*")
}

rows="$here/ledger/rows.sql"
# The test server's connection string, naming the database of these checks instead of the
# integration tests' one.
own_database() {
    case "$1" in
    *";Database=orvala;"*) printf '%s' "${1/;Database=orvala;/;Database=orvala_vbrun;}" ;;
    *) echo "unexpected test server connection string" >&2; exit 1 ;;
    esac
}
case "$database" in
sqlite)
    # Each check starts from a fresh copy of the database file.
    cp "$source" "$dir/shop.pristine.db"
    sqlite3 "$dir/ledger.pristine.db" ".read $here/ledger/schema_sqlite.sql" ".read $rows"
    for name in shop ledger; do
        cp "$dir/$name.pristine.db" "$dir/$name.db"
    done
    copy_back() { printf 'cp %q %q && mv -f %q %q' "$dir/$1.pristine.db" "$dir/$1.db.new" "$dir/$1.db.new" "$dir/$1.db"; }
    add_fixture shop ShopWeb SHOP_ "Driver=SQLite3;Database=$dir/shop.db;" "$(copy_back shop)" sqlite/shop sqlite
    # Non-ASCII table and column names pass unixODBC's conversion for SQLite's driver only in UTF-8.
    add_fixture ledger RunWeb RUN_ "Driver=SQLite3;Database=$dir/ledger.db;" "$(copy_back ledger)" sqlite/ledger sqlite --utf8-ctype
    ;;
postgres)
    env_file="$source/postgres.env"
    [ -f "$env_file" ] || { echo "no PostgreSQL test server: $env_file missing"; exit 1; }
    port="$(sed -n 's/^PORT=//p' "$env_file")"
    connection="$(sed -n 's/^CONNECTION=//p' "$env_file")"
    # The server's password, braced in the connection string.
    password="$(printf '%s' "$connection" | sed -n 's/.*;PWD={\(.*\)};$/\1/p' | sed 's/}}/}/g')"
    export PGPASSWORD="$password"
    psql=(psql -X -q -v ON_ERROR_STOP=1 -h 127.0.0.1 -p "$port" -U postgres)
    "${psql[@]}" -d postgres -c "DROP DATABASE IF EXISTS orvala_vbrun WITH (FORCE)" -c "CREATE DATABASE orvala_vbrun"
    { echo "DROP SCHEMA public CASCADE; CREATE SCHEMA public;"; cat "$here/ledger/schema_postgres.sql" "$rows"; } >"$dir/rebuild.sql"
    load() { printf '%q ' "${psql[@]}" -d orvala_vbrun -1 -f "$1"; }
    "${psql[@]}" -d orvala_vbrun -1 -f "$dir/rebuild.sql" >/dev/null
    # The rows are put back; should a check have damaged the tables themselves, all is rebuilt.
    reset="$(load "$rows") || $(load "$dir/rebuild.sql")"
    connection="$(own_database "$connection")"
    add_fixture ledger RunWeb RUN_ "$connection" "$reset" postgres/ledger postgres
    ;;
mariadb)
    env_file="$source/mariadb.env"
    [ -f "$env_file" ] || { echo "no MariaDB test server: $env_file missing"; exit 1; }
    server_dir="$(sed -n 's/^DIR=//p' "$env_file")"
    connection="$(sed -n 's/^CONNECTION=//p' "$env_file")"
    admin="$(id -un)"
    [ "$(id -u)" -ne 0 ] || admin=root
    mariadb=(mariadb --no-defaults -S "$server_dir/mariadb.sock" -u "$admin")
    "${mariadb[@]}" <<'SQL'
DROP DATABASE IF EXISTS orvala_vbrun;
CREATE DATABASE orvala_vbrun CHARACTER SET utf8mb4 COLLATE utf8mb4_unicode_ci;
GRANT ALL ON orvala_vbrun.* TO 'orvala'@'127.0.0.1';
SQL
    session="SET SESSION sql_mode = 'ANSI_QUOTES,NO_BACKSLASH_ESCAPES,STRICT_TRANS_TABLES'; SET FOREIGN_KEY_CHECKS = 0;"
    { echo "$session"; cat "$rows"; } >"$dir/rows.sql"
    {
        echo "$session"
        echo 'DROP TABLE IF EXISTS "Order Details", "Orders", "Warehouses", "Umsätze";'
        cat "$here/ledger/schema_mariadb.sql" "$rows"
    } >"$dir/rebuild.sql"
    load() { printf '%q ' "${mariadb[@]}" orvala_vbrun; printf '< %q' "$1"; }
    "${mariadb[@]}" orvala_vbrun <"$dir/rebuild.sql"
    # The rows are put back; should a check have damaged the tables themselves, all is rebuilt.
    reset="$(load "$dir/rows.sql") || $(load "$dir/rebuild.sql")"
    connection="$(own_database "$connection")"
    add_fixture ledger RunWeb RUN_ "$connection" "$reset" mariadb/ledger mariadb
    ;;
*)
    echo "unknown database $database"
    exit 2
    ;;
esac

solution+=("</Solution>")
printf '%s\n' "${solution[@]}" >"$dir/checks.slnx"

# One invocation restores and builds every project; no build node or compiler server outlives it.
cd "$dir"
if ! dotnet build checks.slnx -nologo -nodeReuse:false -p:UseSharedCompilation=false -clp:NoSummary >build.log 2>&1; then
    grep -E ': error ' build.log | sort -u || tail -n 30 build.log
    echo "$database: the generated classes or the checks do not build"
    exit 1
fi

status=0
for run in "${runs[@]}"; do
    IFS=$'\t' read -r name reset arguments <<<"$run"
    program="$(ls "$dir/$name"/bin/*/*/Checks.dll)"
    # shellcheck disable=SC2086 # the arguments are words
    VBRUN_RESET="$reset" timeout 900 dotnet "$program" $arguments || status=1
done
exit "$status"
