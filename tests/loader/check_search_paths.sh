#!/usr/bin/env bash
# check_search_paths.sh FILE...: every ELF file given has no library search path (RUNPATH or
# RPATH) that another user could fill: each entry is $ORIGIN-based or a system library folder.
# An empty entry is the current folder to the loader, a relative one is relative to it.
set -euo pipefail

for file in "$@"; do
  [ -f "$file" ] || { echo "FAIL: $file: no such file" >&2; exit 1; }
done
# One readelf for all: it heads each file's table with "File: NAME" when given several, so
# /dev/null (which it cannot read) goes last; it must read every other one.
errors=$(mktemp)
trap 'rm -f "$errors"' EXIT
dynamic=$(readelf -d -W "$@" /dev/null 2>"$errors" || true)
if grep -v '/dev/null' "$errors" >&2; then
  echo "FAIL: readelf cannot read every file" >&2
  exit 1
fi
status=0
file=
while IFS= read -r line; do
  if [[ $line =~ ^File:\ (.*)$ ]]; then
    file=${BASH_REMATCH[1]}
    continue
  fi
  [[ $line =~ \((RUNPATH|RPATH)\).*\[(.*)\]$ ]] || continue
  kind=${BASH_REMATCH[1]}
  list=${BASH_REMATCH[2]}
  # Split on ':' keeping empty entries, the last one included.
  IFS=: read -r -a entries <<<"$list:"
  [ -n "$list" ] || entries=("")
  for entry in "${entries[@]}"; do
    case "$entry" in
      '$ORIGIN' | '$ORIGIN/'* | '${ORIGIN}' | '${ORIGIN}/'*) ;;
      /lib | /lib/* | /lib64 | /lib64/* | /usr/lib | /usr/lib/* | /usr/lib64 | /usr/lib64/*) ;;
      *)
        echo "FAIL: $file: $kind [$list] has the entry \"$entry\"" >&2
        status=1
        break
        ;;
    esac
  done
done <<<"$dynamic"
exit $status
