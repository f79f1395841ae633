#!/usr/bin/env bash
# Builds the readers' fuzz harnesses with clang and the sanitizers, runs
# each for the given seconds (default 60) on its corpus and prints, per
# reader, the executions, the coverage and the findings. Exit status 1 when
# any harness found something (the inputs are kept under findings/).
#
#   scripts/fuzz.sh [seconds per harness] [reader ...]
#
# TESMORA_FUZZ_JOBS: harnesses run at once (default 1).
# TESMORA_FUZZ_TIMEOUT: seconds after which one input counts as a hang
# (default 1; on a loaded machine use more and read the slowest input's
# time in the table).
# TESMORA_FUZZ_BUILD: build folder (default build-fuzz).
# TESMORA_FUZZ_FRESH=1: start from the seeds only, not from what earlier
# runs added to the working corpus (CI does).
set -euo pipefail
# All of it is read before it runs, so that editing the script (a pull, a
# rebase) during a long run does not change what the run does.
{
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
shift || true
build=${TESMORA_FUZZ_BUILD:-$root/build-fuzz}
jobs=${TESMORA_FUZZ_JOBS:-1}
seeds=$root/tests/fuzz/corpus

if [ $# -gt 0 ]; then
  readers=("$@")
else
  readers=()
  for d in "$seeds"/*/; do readers+=("$(basename "$d")"); done
fi

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTESMORA_FUZZ=ON \
  -DTESMORA_BUILD_APP=OFF -DTESMORA_BUILD_TESTS=OFF -DTESMORA_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" -j"${TESMORA_BUILD_JOBS:-$(nproc)}" --target fuzz_harnesses >/dev/null

dictionary() {
  case "$1" in
    settings) echo "$root/tests/fuzz/ini.dict" ;;
    project | template | building | gbxml) echo "$root/tests/fuzz/xml.dict" ;;
    dxf) echo "$root/tests/fuzz/dxf.dict" ;;
  esac
}

run() {
  local reader=$1
  local work=$build/fuzz/corpus/$reader
  local findings=$build/fuzz/findings/$reader
  local log=$build/fuzz/$reader.log
  if [ "${TESMORA_FUZZ_FRESH:-0}" = 1 ]; then rm -rf "$work"; fi
  # Findings are reported by the run that makes them.
  rm -rf "$findings"
  mkdir -p "$work" "$findings"
  local options=(-max_total_time="$seconds" -max_len=65536 -timeout="${TESMORA_FUZZ_TIMEOUT:-1}" -rss_limit_mb=2048
                 -artifact_prefix="$findings/" -print_final_stats=1)
  local dict
  dict=$(dictionary "$reader")
  if [ -n "$dict" ]; then options+=(-dict="$dict"); fi
  # A hang is an input under 64 KiB that takes over a second.
  "$build/bin/fuzz_$reader" "${options[@]}" "$work" "$seeds/$reader" >"$log" 2>&1 || true
}

mkdir -p "$build/fuzz"
running=0
for reader in "${readers[@]}"; do
  if [ ! -x "$build/bin/fuzz_$reader" ]; then
    echo "no harness for $reader" >&2
    exit 2
  fi
  run "$reader" &
  running=$((running + 1))
  if [ "$running" -ge "$jobs" ]; then
    wait -n
    running=$((running - 1))
  fi
done
wait

status=0
printf '%-10s %12s %8s %8s %8s %10s  %s\n' reader executions cov ft corpus slowest/s findings
for reader in "${readers[@]}"; do
  log=$build/fuzz/$reader.log
  execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  last=$(grep -E '^#[0-9]+[[:space:]].*cov: ' "$log" | tail -1 || true)
  cov=$(sed -n 's/.* cov: \([0-9]*\).*/\1/p' <<<"$last")
  ft=$(sed -n 's/.* ft: \([0-9]*\).*/\1/p' <<<"$last")
  slowest=$(sed -n 's/^stat::slowest_unit_time_sec: *//p' "$log" | tail -1)
  corpus=$(find "$build/fuzz/corpus/$reader" -type f | wc -l)
  found=$(find "$build/fuzz/findings/$reader" -type f \
    \( -name 'crash-*' -o -name 'leak-*' -o -name 'timeout-*' -o -name 'oom-*' \) | sort)
  printf '%-10s %12s %8s %8s %8s %10s  %s\n' "$reader" "${execs:-?}" "${cov:-?}" "${ft:-?}" "$corpus" "${slowest:-?}" \
    "$(if [ -n "$found" ]; then wc -l <<<"$found"; else echo 0; fi)"
  if [ -n "$found" ] || ! grep -q '^Done [0-9]* runs' "$log"; then
    status=1
    echo "  $reader: see $log" >&2
    [ -n "$found" ] && sed 's/^/  /' <<<"$found" >&2
  fi
done
exit $status
}
