#!/usr/bin/env bash
# Whole-command comparison of `orvala export` with its peers on one SQLite
# table (default 1 000 000 rows x 6 columns: integer, text, decimal, double,
# date, text with NULLs), run side by side in interleaved rounds so that a
# busy machine slows every command alike:
#
#   .xlsx  orvala export --xlsx; .NET 10 programs (Release, bench/export_peers)
#          reading through Microsoft.Data.Sqlite and writing with SpreadCheetah,
#          MiniExcel and DocumentFormat.OpenXml; Python's XlsxWriter
#          (constant_memory) and openpyxl (write-only) from Debian's packages;
#   CSV    orvala export --csv and sqlite3 -csv.
#
# Prints per command the medians of CPU seconds (user + system, all threads),
# wall seconds and peak memory, the file size, and the CPU ratio to the fastest
# peer; then the size of orvala's workbook against the same parts deflated at
# zlib level 6 (after Python's zipfile has checked every entry's CRC).
# Run by hand (never as a timed test):
#
#   bench/export_compare.sh [BUILD_DIR] [ROWS] [ROUNDS]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
build="$(cd "${1:-$here/../build}" && pwd)"
rows="${2:-1000000}"
rounds="${3:-5}"
orvala="$build/orvala"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
db="$work/big.db"

sqlite3 "$db" <<SQL
CREATE TABLE BIG (ID integer PRIMARY KEY, NAME varchar(40), AMOUNT numeric(12,2),
                  WEIGHT double, ADDED_ON date, NOTE text);
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < $rows)
INSERT INTO BIG SELECT i, 'name ' || i, (i % 10000) / 100.0, i * 0.5,
       date('2020-01-01', '+' || (i % 1500) || ' days'), CASE WHEN i % 7 = 0 THEN NULL ELSE 'note' END FROM n;
SQL

# The .NET peers, built once in Release.
peers="$work/peers"
dotnet build "$here/export_peers/ExportPeers.csproj" -c Release -o "$peers" -nologo -v quiet \
  -p:BaseIntermediateOutputPath="$work/obj/" >"$work/dotnet.log" 2>&1 || { cat "$work/dotnet.log"; exit 1; }

py=/usr/bin/python3
cat >"$work/xlsxwriter_export.py" <<'PY'
import sqlite3, sys, datetime
import xlsxwriter
con = sqlite3.connect(sys.argv[1])
cur = con.execute("SELECT * FROM BIG")
book = xlsxwriter.Workbook(sys.argv[2], {"constant_memory": True})
sheet = book.add_worksheet("BIG")
day = book.add_format({"num_format": "yyyy-mm-dd"})
sheet.write_row(0, 0, [d[0] for d in cur.description])
for r, (i, name, amount, weight, added, note) in enumerate(cur, 1):
    sheet.write_number(r, 0, i)
    sheet.write_string(r, 1, name)
    sheet.write_number(r, 2, amount)
    sheet.write_number(r, 3, weight)
    sheet.write_datetime(r, 4, datetime.datetime.strptime(added, "%Y-%m-%d"), day)
    if note is not None:
        sheet.write_string(r, 5, note)
book.close()
PY
cat >"$work/openpyxl_export.py" <<'PY'
import sqlite3, sys, datetime
from openpyxl import Workbook
con = sqlite3.connect(sys.argv[1])
cur = con.execute("SELECT * FROM BIG")
wb = Workbook(write_only=True)
ws = wb.create_sheet("BIG")
ws.append([d[0] for d in cur.description])
for i, name, amount, weight, added, note in cur:
    ws.append([i, name, amount, weight, datetime.date.fromisoformat(added), note])
wb.save(sys.argv[2])
PY

names=(orvala-xlsx spreadcheetah miniexcel openxml xlsxwriter openpyxl orvala-csv sqlite3-csv)
run() { # name: runs that command once, its output to $work/out
  local cnx="Driver=SQLite3;Database=$db"
  case "$1" in
    orvala-xlsx) "$orvala" export --connection "$cnx" --table BIG --xlsx "$work/orvala-xlsx.xlsx" ;;
    spreadcheetah | miniexcel | openxml) "$peers/ExportPeers" "$1" "$db" BIG "$work/$1.xlsx" ;;
    xlsxwriter | openpyxl) "$py" "$work/$1_export.py" "$db" "$work/$1.xlsx" ;;
    orvala-csv) "$orvala" export --connection "$cnx" --table BIG --csv ;;
    sqlite3-csv) sqlite3 -csv -header "$db" "SELECT * FROM BIG" ;;
  esac >"$work/out"
}
export -f run
export work db orvala peers py
# The slow Python peers take a minute a run: ORVALA_BENCH_SKIP="xlsxwriter openpyxl" leaves them out.
skip=" ${ORVALA_BENCH_SKIP:-} "

for ((round = 1; round <= rounds; round++)); do
  for name in "${names[@]}"; do
    [[ "$skip" == *" $name "* ]] && continue
    /usr/bin/time -f "%e %U %S %M" -o "$work/time" bash -c 'run "$0"' "$name" 2>"$work/err" \
      || { echo "$name failed:"; cat "$work/err"; exit 1; }
    read -r wall user sys kb <"$work/time"
    echo "$wall $(echo "$user + $sys" | bc -l) $kb" >>"$work/$name.runs"
  done
  echo "round $round of $rounds done" >&2
done

median() { sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
size_of() {
  case "$1" in
    *-csv) stat -c %s "$work/out" ;;
    *) stat -c %s "$work/$1.xlsx" ;;
  esac
}
printf '%-14s %9s %9s %9s %11s\n' command "cpu s" "wall s" "peak MB" "file MB"
declare -A cpu
for name in "${names[@]}"; do
  [[ -f "$work/$name.runs" ]] || continue
  cpu[$name]=$(cut -d' ' -f2 "$work/$name.runs" | median)
  wall=$(cut -d' ' -f1 "$work/$name.runs" | median)
  mb=$(cut -d' ' -f3 "$work/$name.runs" | median)
  [[ $name == *-csv ]] && run "$name"
  printf '%-14s %9.2f %9.2f %9.1f %11.1f\n' "$name" "${cpu[$name]}" "$wall" "$(echo "$mb / 1024" | bc -l)" \
    "$(echo "$(size_of "$name") / 1048576" | bc -l)"
done

fastest=""
for name in spreadcheetah miniexcel openxml xlsxwriter openpyxl; do
  [[ -n "${cpu[$name]:-}" ]] || continue
  if [[ -z "$fastest" ]] || (($(echo "${cpu[$name]} < ${cpu[$fastest]}" | bc -l))); then fastest=$name; fi
done
[[ -n "$fastest" ]] && printf 'xlsx: orvala / %s (fastest peer) = %.2f of its CPU\n' "$fastest" \
  "$(echo "${cpu[orvala-xlsx]} / ${cpu[$fastest]}" | bc -l)"
[[ -n "${cpu[sqlite3-csv]:-}" && -n "${cpu[orvala-csv]:-}" ]] && printf 'csv: orvala / sqlite3 -csv = %.2f\n' \
  "$(echo "${cpu[orvala-csv]} / ${cpu[sqlite3-csv]}" | bc -l)"

"$py" - "$work/orvala-xlsx.xlsx" <<'PY'
import sys, zipfile, zlib
path = sys.argv[1]
z = zipfile.ZipFile(path)
assert z.testzip() is None, "a damaged entry"
ours = sum(i.compress_size for i in z.infolist())
level6 = 0
for i in z.infolist():
    c = zlib.compressobj(6, zlib.DEFLATED, -15)
    level6 += len(c.compress(z.read(i.filename)) + c.flush())
print("orvala's entries: %.1f MB deflated, %.1f MB at zlib level 6: %.2f x" % (ours / 2**20, level6 / 2**20, ours / level6))
PY
