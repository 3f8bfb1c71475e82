#!/usr/bin/env bash
# Times `orvala transform` (ten Change rules, two Count Lines rules) against
# `sed -i` with the same ten substitutions, on fresh copies of one generated tree
# of 1 000 files / 100 MB, side by side with farm-bench; then checks that both
# left the same bytes. Each timed command copies the tree first, so the copy
# alone is timed too.
#
# usage: bench/transform_vs_sed.sh [BUILD_DIR] [FILES] [TOTAL_MB] [RUNS]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
build="${1:-$here/../build}"
files="${2:-1000}"
mb="${3:-100}"
runs="${4:-5}"
orvala="$(cd "$build" && pwd)/orvala"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

python3 "$here/make_source_tree.py" "$work/tree" "$files" "$mb"
pairs=(Text1:txtName Label1:lblTitle Combo1:cboList Command1:cmdOk Form1:frmMain
       List1:lstItems Check1:chkOption Option1:optChoice Frame1:fraGroup Picture1:picLogo)
rules="$work/rules.txt"
sed_args=()
: >"$rules"
for p in "${pairs[@]}"; do
  printf '0\r\n%s\r\n-1\r\n0\r\n%s\r\n-1\r\n' "${p%%:*}" "${p##*:}" >>"$rules"
  sed_args+=(-e "s/${p%%:*}/${p##*:}/g")
done
printf "3\r\n\r\n-1\r\n1\r\n'\r\n0\r\n3\r\n\r\n-1\r\n0\r\nSub\r\n1\r\n" >>"$rules"

a="rm -rf $work/a && cp -r $work/tree $work/a && $orvala transform --rules $rules --dir $work/a --pattern '*.frm' >/dev/null"
b="rm -rf $work/b && cp -r $work/tree $work/b && sed -i ${sed_args[*]} $work/b/*.frm"
c="rm -rf $work/c && cp -r $work/tree $work/c"

echo "== orvala transform (A) vs sed -i (B), copy included in both"
farm-bench -n "$runs" --timeout 3000 --vs "sh -c \"$b\"" -- sh -c "$a"
echo "== the copy alone"
farm-bench -n "$runs" --timeout 3000 -- sh -c "$c"

if diff -r -q "$work/a" "$work/b" >/dev/null; then
  echo "same bytes: yes"
else
  echo "same bytes: NO" >&2
  exit 1
fi
