#!/usr/bin/env bash
# Whole-command comparison of `orvala generate --all` on the benchmark schema
# (bench/schema/make_schema.py, SQLite) with a schema-to-code generator from the
# npm registry and with the floor, run side by side in interleaved rounds so
# that a busy machine slows every command alike:
#
#   orvala-join   orvala generate --all --join-classes
#   orvala-all    orvala generate --all
#   kysely        kysely-codegen (the peer): reads the same database through
#                 better-sqlite3 and writes its TypeScript types
#   floor         the schema read by sqlite3 (columns and foreign keys of every
#                 table, as orvala reads them) and orvala's output tree copied
#
# ORVALA_BENCH_OTHER=/path/to/another/orvala adds its `generate --all` and
# `--all --join-classes` as other-all and other-join (an older build, say).
#
# The peer is installed once, with npm, into BUILD_DIR/bench-peers/kysely; it is
# never part of the repository.
#
# Prints per size and command the medians of CPU seconds (user + system),
# wall seconds and peak memory and the output size; then orvala's CPU against
# the peer's and the floor's, and the growth of orvala-all from the first size
# to the last. Run by hand (never as a timed test):
#
#   bench/generate_compare.sh [BUILD_DIR] [ROUNDS] [SIZES...]    (default: build 5 2000 20000)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
build="$(cd "${1:-$here/../build}" && pwd)"
rounds="${2:-5}"
shift $(($# > 2 ? 2 : $#))
sizes=("$@")
((${#sizes[@]})) || sizes=(2000 20000)
orvala="$build/orvala"
other="${ORVALA_BENCH_OTHER:-}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

peer="$build/bench-peers/kysely"
if [[ ! -x "$peer/node_modules/.bin/kysely-codegen" ]]; then
  mkdir -p "$peer"
  echo '{"name": "orvala-bench-peer", "private": true}' >"$peer/package.json"
  # better-sqlite3 13 needs Node 22; the codegen loads typescript at run time.
  (cd "$peer" && npm install --no-audit --no-fund kysely-codegen@0.20.0 kysely@0.29.9 better-sqlite3@12.11.1 \
    typescript@5) >"$work/npm.log" 2>&1 || { cat "$work/npm.log"; exit 1; }
fi

for n in "${sizes[@]}"; do
  python3 "$here/schema/make_schema.py" "$n" sqlite | sqlite3 "$work/n$n.sqlite"
done

names=(orvala-join orvala-all kysely floor)
[[ -n "$other" ]] && names+=(other-join other-all)
run() { # name size: runs that command once, its output under $work/out
  local db="$work/n$2.sqlite" out="$work/out"
  local cnx="Driver=SQLite3;Database=$db"
  case "$1" in
    orvala-join) "$orvala" generate --connection "$cnx" --prefix B_ --path "$out" --all --join-classes ;;
    orvala-all) "$orvala" generate --connection "$cnx" --prefix B_ --path "$out" --all ;;
    other-join) "$other" generate --connection "$cnx" --prefix B_ --path "$out" --all --join-classes ;;
    other-all) "$other" generate --connection "$cnx" --prefix B_ --path "$out" --all ;;
    kysely) mkdir -p "$out" && node "$peer/node_modules/kysely-codegen/dist/cli/bin.js" --dialect sqlite \
      --url "$db" --out-file "$out/db.d.ts" --log-level error ;;
    floor)
      sqlite3 "$db" "SELECT m.name, p.name, p.type, p.pk FROM sqlite_master m JOIN pragma_table_info(m.name) p
                     WHERE m.type IN ('table', 'view');
                     SELECT m.name, f.* FROM sqlite_master m JOIN pragma_foreign_key_list(m.name) f
                     WHERE m.type = 'table';" >"$work/schema.txt"
      cp -r "$work/tree$2" "$out" ;;
  esac >"$work/log"
}
export -f run
export work orvala other peer

for n in "${sizes[@]}"; do # the floor copies the tree orvala writes with --all
  run orvala-all "$n" 2>/dev/null
  mv "$work/out" "$work/tree$n"
done

for ((round = 1; round <= rounds; round++)); do
  for n in "${sizes[@]}"; do
    for name in "${names[@]}"; do
      rm -rf "$work/out"
      sync
      /usr/bin/time -f "%e %U %S %M" -o "$work/time" bash -c 'run "$0" "$1"' "$name" "$n" 2>"$work/err" \
        || { echo "$name $n failed:"; cat "$work/err" "$work/log"; exit 1; }
      read -r wall user sys kb <"$work/time"
      echo "$wall $(echo "$user + $sys" | bc -l) $kb" >>"$work/$name.$n.runs"
      du -sb "$work/out" | cut -f1 >"$work/$name.$n.size"
    done
  done
  echo "round $round of $rounds done" >&2
done
rm -rf "$work/out"

median() { sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
declare -A cpu
printf '%-7s %-12s %9s %9s %9s %11s\n' tables command "cpu s" "wall s" "peak MB" "output MB"
for n in "${sizes[@]}"; do
  for name in "${names[@]}"; do
    cpu[$name.$n]=$(cut -d' ' -f2 "$work/$name.$n.runs" | median)
    wall=$(cut -d' ' -f1 "$work/$name.$n.runs" | median)
    kb=$(cut -d' ' -f3 "$work/$name.$n.runs" | median)
    printf '%-7s %-12s %9.2f %9.2f %9.1f %11.1f\n' "$n" "$name" "${cpu[$name.$n]}" "$wall" \
      "$(echo "$kb / 1024" | bc -l)" "$(echo "$(cat "$work/$name.$n.size") / 1048576" | bc -l)"
  done
done
ratio() { echo "$1 / $2" | bc -l; }
for n in "${sizes[@]}"; do
  printf '%s tables: orvala-join / kysely = %.2f, orvala-all / kysely = %.2f, orvala-all / floor = %.2f of its CPU\n' \
    "$n" "$(ratio "${cpu[orvala-join.$n]}" "${cpu[kysely.$n]}")" "$(ratio "${cpu[orvala-all.$n]}" "${cpu[kysely.$n]}")" \
    "$(ratio "${cpu[orvala-all.$n]}" "${cpu[floor.$n]}")"
done
if ((${#sizes[@]} > 1)); then
  first=${sizes[0]} last=${sizes[-1]}
  for name in orvala-all kysely floor ${other:+other-all}; do
    printf 'growth %s -> %s tables, %s: %.1fx\n' "$first" "$last" "$name" \
      "$(ratio "${cpu[$name.$last]}" "${cpu[$name.$first]}")"
  done
fi
