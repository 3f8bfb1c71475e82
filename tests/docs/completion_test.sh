#!/usr/bin/env bash
# Drives the bash completion of orvala as bash does on Tab, and checks what it
# offers: commands, each command's options, the rowset names after --rowset,
# folders after a folder option, files after a file option, nothing after a text.
# usage: completion_test.sh COMPLETION_SCRIPT
set -u
export LC_ALL=C
source /usr/share/bash-completion/bash_completion
source "$1"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/sub"
touch "$scratch/subfile.txt"
export ORVALA_COMPLETION_VARIABLE=1

# The words offered for the command line given as words, the last one being completed.
offered() {
  COMP_WORDS=("$@")
  COMP_CWORD=$(($# - 1))
  COMP_LINE="$*"
  COMP_POINT=${#COMP_LINE}
  COMPREPLY=()
  _orvala orvala "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
  printf '%s\n' "${COMPREPLY[@]}" | sort | xargs
}

failed=0
expect() {
  local want=$1
  shift
  local got
  got=$(offered "$@")
  if [ "$got" != "$want" ]; then
    echo "FAIL: orvala completion of '$*': got '$got', want '$want'"
    failed=1
  fi
}

expect "--help --version -h -v catalog export filetimes generate schema tables transform" orvala ""
expect "generate" orvala ge
expect "--connection --connection-env --views" orvala tables --
expect "--join-classes" orvala generate --jo
expect "--dir --dry-run" orvala transform --d
expect "ForeignKeys" orvala schema --connection x --rowset Fo
expect "ProcedureColumns ProcedureParameters Procedures Properties ProviderTypes" orvala schema --rowset Pro
expect "$scratch/sub" orvala transform --dir "$scratch/sub"
expect "$scratch/sub $scratch/subfile.txt" orvala generate --catalog "$scratch/sub"
expect "$scratch/sub $scratch/subfile.txt" orvala filetimes "$scratch/sub"
expect "" orvala generate --prefix ""
expect "ORVALA_COMPLETION_VARIABLE" orvala tables --connection-env ORVALA_COMPLETION_V
expect "" orvala no-such-command --

[ $failed = 0 ] && echo "completion: all cases pass"
exit $failed
