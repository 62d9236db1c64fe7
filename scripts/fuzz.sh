#!/usr/bin/env bash
# Builds the libFuzzer programs (clang, AddressSanitizer and UndefinedBehaviorSanitizer) in
# their own build folder and runs each for a given time or number of inputs, in parallel,
# then prints the inputs each one ran and what it found.
#
#   scripts/fuzz.sh [--time SECONDS | --runs N] [--jobs J] [--workers W] [--build DIR] [TARGET...]
#
# --workers W runs W programs of each target side by side on one shared working corpus
# (each with its own seed; libFuzzer picks up what the others add); the inputs a target ran
# are then the sum over its workers. --jobs caps the programs running at once.
# Targets: effect fills text3d shapes paint gdi image webp (all by default). Each run grows
# a working corpus in DIR/work/TARGET, seeded from fuzz/corpus/TARGET; an input that shows
# a fault is written to DIR/artifacts/TARGET/. Copy such inputs into fuzz/corpus/TARGET/ so
# that the unit tests replay them.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

time_limit=60
runs=""
jobs=$(nproc 2>/dev/null || echo 2)
(( jobs > 8 )) && jobs=8  # the machine is shared
build="$root/build-fuzz"
workers=1
targets=()
while (( $# > 0 )); do
  case $1 in
    --time) time_limit=$2; shift 2 ;;
    --runs) runs=$2; shift 2 ;;
    --jobs) jobs=$2; shift 2 ;;
    --workers) workers=$2; shift 2 ;;
    --build) build=$2; shift 2 ;;
    -h|--help) sed -n '2,15p' "$0"; exit 0 ;;
    -*) echo "fuzz.sh: unknown option $1" >&2; exit 2 ;;
    *) targets+=("$1"); shift ;;
  esac
done
(( ${#targets[@]} > 0 )) || targets=(effect fills text3d shapes paint gdi image webp)

# Coverage instrumentation for the whole library, the fuzzer's entry for the programs only.
CC=clang CXX=clang++ cmake -S "$root/fuzz/standalone" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DZEFX_SANITIZE=ON -DZEFX_BUILD_TESTS=OFF -DZEFX_BUILD_BENCH=OFF \
  -DCMAKE_C_FLAGS=-fsanitize=fuzzer-no-link -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link >/dev/null
cmake --build "$build" --parallel "$jobs" --target $(printf "zefx_fuzz_%s " "${targets[@]}")

# Inputs are call sequences of a few hundred bytes; picture files may be larger. An input
# that runs past ZEFX_FUZZ_TIMEOUT seconds (30: a call of a second or two under the sanitizers
# can take ten on a machine busy with many fuzzers) counts as a hang.
max_len() {
  case $1 in
    image|webp) echo 16384 ;;
    gdi) echo 2048 ;;
    *) echo 512 ;;
  esac
}

limit=(-max_total_time="$time_limit")
[[ -n $runs ]] && limit=(-runs="$runs")
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$root/fuzz/lsan.supp}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

pids=()
for t in "${targets[@]}"; do
  mkdir -p "$build/work/$t" "$build/artifacts/$t" "$build/logs"
  rm -f "$build/logs/$t".log "$build/logs/$t".*.log
  for (( w = 1; w <= workers; w++ )); do
    (
      cd "$build/artifacts/$t"
      exec nice -n "${ZEFX_FUZZ_NICE:-0}" "$build/zefx/fuzz/zefx_fuzz_$t" "${limit[@]}" -seed="$w" -max_len="$(max_len "$t")" \
        -timeout="${ZEFX_FUZZ_TIMEOUT:-30}" -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$build/artifacts/$t/" \
        "$build/work/$t" "$root/fuzz/corpus/$t"
    ) >"$build/logs/$t.$w.log" 2>&1 &
    pids+=($!)
    # Never more programs at once than the cores allowed.
    while (( $(jobs -rp | wc -l) >= jobs )); do wait -n || true; done
  done
done

status=0
for i in "${!pids[@]}"; do
  wait "${pids[$i]}" || true
done
printf '%-8s %12s %8s  %s\n' target runs seconds result
for t in "${targets[@]}"; do
  n=0 s=0 result=clean
  for log in "$build/logs/$t".*.log; do
    runs=$(grep -o 'stat::number_of_executed_units: [0-9]*' "$log" | tail -1 | grep -o '[0-9]*$' || true)
    secs=$(grep -o 'stat::total_time_secs: [0-9]*' "$log" | tail -1 | grep -o '[0-9]*$' || true)
    n=$(( n + ${runs:-0} ))
    (( ${secs:-0} > s )) && s=${secs:-0}
    if grep -qE '^==[0-9]+==ERROR|runtime error|zefx fuzz fault|Test unit written|ALARM|out-of-memory' "$log"; then
      result="FAULT (see $log and $build/artifacts/$t/)"
      status=1
    fi
  done
  printf '%-8s %12s %8s  %s\n' "$t" "$n" "$s" "$result"
done
exit $status
