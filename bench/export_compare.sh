#!/usr/bin/env bash
# Whole-command comparison of `orvala export --xlsx` on a 1 000 000-row,
# 6-column SQLite table with `sqlite3 -csv` writing the same rows and with an
# openpyxl write-only script (python3-openpyxl). Prints wall seconds and peak
# memory (MB) of each, and the CPU seconds (user + system), which stay
# comparable on a busy machine; run by hand:  bench/export_compare.sh [build-dir] [rows]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$here/build}"
rows="${2:-1000000}"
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

measure() { # label, command...
  local label="$1"; shift
  /usr/bin/time -f "%e %M %U %S" -o "$work/time" "$@" >/dev/null 2>"$work/err" || { cat "$work/err"; return 1; }
  read -r secs kb user sys <"$work/time"
  printf '%-22s %8.2f s wall %8.2f s cpu %8.1f MB\n' "$label" "$secs" "$(echo "$user + $sys" | bc -l)" \
    "$(echo "$kb / 1024" | bc -l)"
}

measure "orvala export --xlsx" "$build/orvala" export --connection "Driver=SQLite3;Database=$db" --table BIG \
  --xlsx "$work/orvala.xlsx"
measure "sqlite3 -csv" sqlite3 -csv -header "$db" "SELECT * FROM BIG" 
# Debian's python3-openpyxl, whatever python3 comes first on the PATH.
py=/usr/bin/python3
if "$py" -c 'import openpyxl' 2>/dev/null; then
  cat >"$work/openpyxl_export.py" <<'PY'
import sqlite3, sys
from openpyxl import Workbook
con = sqlite3.connect(sys.argv[1])
cur = con.execute("SELECT * FROM BIG")
wb = Workbook(write_only=True)
ws = wb.create_sheet("BIG")
ws.append([d[0] for d in cur.description])
for row in cur:
    ws.append(row)
wb.save(sys.argv[2])
PY
  measure "openpyxl write-only" "$py" "$work/openpyxl_export.py" "$db" "$work/openpyxl.xlsx"
else
  echo "openpyxl write-only    (python3-openpyxl is not installed)"
fi
