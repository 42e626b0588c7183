#!/usr/bin/env bash
# Runs each test program of a build that uses Qt (every one linked to Qt Core) once under
# valgrind's memcheck, offscreen, and fails on any report: an invalid access, a use of an
# uninitialised value, or a definite or indirect leak. tools/valgrind.supp holds the
# suppressions, for noise inside system libraries only.
# usage: tools/run-valgrind.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
root=$(cd "$(dirname "$0")/.." && pwd)
logs=$build/valgrind
mkdir -p "$logs"

mapfile -t programs < <(cd "$build" && ctest --show-only=json-v1 |
  jq -r '.tests[].command[0] // empty' | sort -u)
qt_programs=()
for p in "${programs[@]}"; do
  if [ -x "$p" ] && ldd "$p" 2>/dev/null | grep -q 'libQt6Core'; then
    qt_programs+=("$p")
  fi
done
if [ ${#qt_programs[@]} -eq 0 ]; then
  echo "run-valgrind: no test programs that use Qt in $build"
  exit 0
fi

declare -A pid_of
for p in "${qt_programs[@]}"; do
  name=$(basename "$p")
  (cd "$(dirname "$p")" &&
    QT_QPA_PLATFORM=offscreen valgrind --tool=memcheck --error-exitcode=99 \
      --leak-check=full --show-leak-kinds=definite,indirect \
      --errors-for-leak-kinds=definite,indirect --track-origins=yes \
      --suppressions="$root/tools/valgrind.supp" --gen-suppressions=all \
      --log-file="$logs/$name.log" "$p" >"$logs/$name.out" 2>&1) &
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
