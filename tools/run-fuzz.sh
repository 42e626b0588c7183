#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build for a bounded time, all at once, and sums up.
# usage: tools/run-fuzz.sh BUILD_DIR SECONDS
# Each target starts from its seed corpus (fuzz/corpus/NAME) and from what earlier runs in this
# build found (BUILD_DIR/fuzz-runs/NAME/corpus). A crash leaves its input in BUILD_DIR/fuzz-runs/NAME/.
set -euo pipefail
build=$(cd "$1" && pwd)
seconds=$2
root=$(cd "$(dirname "$0")/.." && pwd)
runs=$build/fuzz-runs

shopt -s nullglob
targets=("$build"/fuzz/*_fuzzer)
if [ ${#targets[@]} -eq 0 ]; then
  echo "no fuzz targets in $build/fuzz" >&2
  exit 1
fi

declare -A pid_of
for bin in "${targets[@]}"; do
  name=$(basename "$bin" _fuzzer)
  mkdir -p "$runs/$name/corpus"
  # -timeout: one input taking longer is a hang; -rss_limit_mb: one using more is a leak or a blow-up.
  "$bin" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$runs/$name/" "$runs/$name/corpus" "$root/fuzz/corpus/$name" \
    >"$runs/$name/log" 2>&1 &
  pid_of[$name]=$!
done

status=0
passed=0
failed=0
printf '%-14s %-7s %12s %8s %8s\n' target result executions seconds corpus
for name in $(printf '%s\n' "${!pid_of[@]}" | sort); do
  result=ok
  wait "${pid_of[$name]}" || { result=FAILED; status=1; }
  log=$runs/$name/log
  executions=$(sed -n 's/^stat::number_of_executed_units: //p' "$log" | tail -1)
  took=$(sed -n 's/^Done [0-9]* runs in \([0-9]*\) second.*/\1/p' "$log" | tail -1)
  corpus=$(find "$runs/$name/corpus" -type f | wc -l)
  printf '%-14s %-7s %12s %8s %8s\n' "$name" "$result" "${executions:-?}" "${took:-?}" "$corpus"
  if [ "$result" = ok ]; then passed=$((passed + 1)); else failed=$((failed + 1)); fi
  if [ "$result" != ok ]; then
    grep -E 'fuzz property failed|ERROR|SUMMARY|Test unit written' "$log" | sed 's/^/    /' || true
  fi
done
echo "fuzz: $passed passed, $failed failed"
[ $status -eq 0 ] || echo "fuzzing found a failure: logs and inputs under $runs" >&2
exit $status
