#!/usr/bin/env bash
# Runs the tests of a build that use Qt (every test program linked to Qt Core) under valgrind's
# memcheck, offscreen, with each test's own environment, and fails on any report: an invalid
# access, a use of an uninitialised value, or a definite or indirect leak. A GoogleTest program
# runs once as a whole rather than once per test. tools/valgrind.supp holds the suppressions,
# for noise inside system libraries only.
# usage: tools/run-valgrind.sh BUILD_DIR [JOBS]
set -euo pipefail
build=$(cd "$1" && pwd)
jobs=${2:-8}
root=$(cd "$(dirname "$0")/.." && pwd)
logs=$build/valgrind
rm -rf "$logs"
mkdir -p "$logs"

# name <TAB> command <TAB> environment <TAB> working folder, the fields quoted for the shell
tests=$(cd "$build" && ctest --show-only=json-v1 | jq -r '.tests[] | select(.command != null) |
  [.name, (.command | @sh),
   ((.properties // []) | map(select(.name == "ENVIRONMENT")) | .[0].value // [] | map(@sh) | join(" ")),
   ((.properties // []) | map(select(.name == "WORKING_DIRECTORY")) | .[0].value // "")] | @tsv')

declare -A seen qt_linked
runs=()
while IFS=$'\t' read -r name command environment folder; do
  [ -n "$name" ] || continue
  eval "set -- $command"
  program=$1
  if [ -z "${qt_linked[$program]+x}" ]; then
    qt_linked[$program]=no
    # Not `ldd | grep -q`: grep leaving early can end ldd with SIGPIPE, and under pipefail
    # that dropped a program from the run now and then.
    if [ -x "$program" ] && deps=$(ldd "$program" 2>/dev/null) && [[ $deps == *libQt6Core* ]]; then
      qt_linked[$program]=yes
    fi
  fi
  [ "${qt_linked[$program]}" = yes ] || continue
  if [[ "$command" == *--gtest_filter=* ]]; then
    name=$(basename "$program")
    command=$(printf '%q' "$program")
  fi
  [ -z "${seen[$name]+x}" ] || continue
  seen[$name]=1
  runs+=("$name"$'\t'"$command"$'\t'"$environment"$'\t'"${folder:-$(dirname "$program")}")
done <<<"$tests"

if [ ${#runs[@]} -eq 0 ]; then
  echo "run-valgrind: no tests that use Qt in $build"
  exit 0
fi

# QT_ENABLE_REGEXP_JIT=0: Qt's regular expressions otherwise run as machine code that PCRE2
# makes at run time, which compares partly uninitialised words on purpose; memcheck reports those
# from frames without a name, which no suppression could single out.
# --fair-sched=yes: valgrind runs one thread at a time, and without it a busy worker may keep its
# turn until it ends, so the window's thread would see a Cancel only after the whole run.
run_one() {
  local name=$1 command=$2 environment=$3 folder=$4
  cd "$folder"
  eval "env QT_QPA_PLATFORM=offscreen QT_ENABLE_REGEXP_JIT=0 $environment valgrind --tool=memcheck --error-exitcode=99 --fair-sched=yes \
    --leak-check=full --show-leak-kinds=definite,indirect \
    --errors-for-leak-kinds=definite,indirect --track-origins=yes \
    --suppressions=$(printf '%q' "$root/tools/valgrind.supp") --gen-suppressions=all \
    --log-file=$(printf '%q' "$logs/$name.log") $command" >"$logs/$name.out" 2>&1
}

declare -A pid_of
for entry in "${runs[@]}"; do
  IFS=$'\t' read -r name command environment folder <<<"$entry"
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done
  run_one "$name" "$command" "$environment" "$folder" &
  pid_of[$name]=$!
done

status=0
for name in $(printf '%s\n' "${!pid_of[@]}" | sort); do
  if wait "${pid_of[$name]}"; then
    echo "valgrind: $name: no reports"
  else
    status=1
    echo "valgrind: $name: FAILED (see $logs/$name.log and $logs/$name.out)"
    grep -E 'ERROR SUMMARY|definitely lost|indirectly lost' "$logs/$name.log" | sed 's/^/    /' || true
    tail -5 "$logs/$name.out" | sed 's/^/    /'
  fi
done
exit $status
