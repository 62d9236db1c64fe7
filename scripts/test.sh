#!/usr/bin/env bash
# Installs what the build needs (Debian packages), then builds zefx and runs its tests three
# times: in an optimised build, in an AddressSanitizer + UndefinedBehaviorSanitizer build and
# in a ThreadSanitizer build; between them it checks an installed copy and compares the
# Windows DLL with the native build. Build and test output goes to log files, shown when a
# step fails; the last line is the verdict, e.g.
#   test: skipped: windows comparison: only 5120 MB free, 6 GB needed for Wine and the cross compiler
#   test: 1234 passed, 0 failed, 1 skipped
# and the exit status is non-zero when anything failed.
set -uo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bash "$root/scripts/install-deps.sh" --with-browser || { echo "test: 0 passed, 1 failed (installing the packages)"; exit 1; }

jobs=$(nproc 2>/dev/null || echo 2)
passed=0 failed=0 skipped=0
notes=()

# Adds the counts of one ctest log: "NN% tests passed, F tests failed out of T" and the
# tests it lists as skipped.
count_ctest() {
  local log=$1 total fails skips
  read -r fails total < <(sed -nE 's/^[0-9]+% tests passed, ([0-9]+) tests failed out of ([0-9]+)$/\1 \2/p' "$log" | tail -1)
  [[ -n ${total:-} ]] || return 1
  skips=$(grep -cE '^[[:space:]]*[0-9]+ - .*\(Skipped\)$' "$log" || true)
  passed=$((passed + total - fails - skips)) failed=$((failed + fails)) skipped=$((skipped + skips))
  (( skips == 0 )) || notes+=("$skips skipped in $(basename "$(dirname "$log")")")
}

run() {
  local dir=$1; shift
  local build_log="$root/$dir/build.log" test_log="$root/$dir/test.log"
  mkdir -p "$root/$dir"
  echo "test: building $dir ($*)"
  if ! { cmake -S "$root" -B "$root/$dir" -G Ninja "$@" && cmake --build "$root/$dir" --parallel "$jobs"; } \
      >"$build_log" 2>&1; then
    tail -n 60 "$build_log"
    echo "test: the $dir build failed; the whole log is $build_log"
    failed=$((failed + 1))
    return
  fi
  echo "test: testing $dir"
  ctest --test-dir "$root/$dir" --output-on-failure --parallel "$jobs" --timeout 600 >"$test_log" 2>&1
  local status=$?
  if ! count_ctest "$test_log"; then
    tail -n 60 "$test_log"
    echo "test: ctest in $dir ran no tests; the log is $test_log"
    failed=$((failed + 1))
    return
  fi
  grep -E '^[0-9]+% tests passed' "$test_log" | sed "s/^/test: $dir: /"
  if (( status != 0 )); then
    # The output of each failed test, then the list of them.
    sed -n '/\*\*\*Failed\|\*\*\*Exception\|\*\*\*Timeout/,/^ *Start /p' "$test_log" | head -n 400
    sed -n '/^The following tests FAILED:/,$p' "$test_log"
    echo "test: the whole log is $test_log"
  fi
}

# A check made by a script: one pass or one failure; "SKIPPED: reason" in its output is a skip.
check() {
  local name=$1; shift
  local log="$root/build/$name.log"
  if "$@" >"$log" 2>&1; then
    if grep -q 'SKIPPED:' "$log"; then
      skipped=$((skipped + 1))
      notes+=("$name: $(sed -n 's/.*SKIPPED: //p' "$log" | head -1)")
      echo "test: $name skipped: ${notes[-1]#*: }"
    else
      passed=$((passed + 1))
      tail -n 1 "$log"
    fi
  else
    failed=$((failed + 1))
    tail -n 40 "$log"
    echo "test: $name FAILED; the whole log is $log"
  fi
}

run build -DCMAKE_BUILD_TYPE=RelWithDebInfo
check "install check" bash "$root/scripts/check-install.sh" "$root/build"
check "web page" bash "$root/scripts/test-web" "$root/build"
check "windows comparison" bash "$root/scripts/test-windows" "$root/build"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  run build-asan -DCMAKE_BUILD_TYPE=Debug -DZEFX_SANITIZE=ON -DZEFX_BUILD_BENCH=OFF
TSAN_OPTIONS=halt_on_error=1 run build-tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZEFX_TSAN=ON -DZEFX_BUILD_BENCH=OFF

# The reasons for skips on a line of their own, so the verdict keeps the plain form CI reads.
if (( ${#notes[@]} )); then
  joined=$(printf '; %s' "${notes[@]}")
  echo "test: skipped: ${joined:2}"
fi
verdict="$passed passed, $failed failed"
(( skipped == 0 )) || verdict+=", $skipped skipped"
echo "test: $verdict"
(( failed == 0 ))
