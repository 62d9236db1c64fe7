#!/usr/bin/env bash
# Installs what the build needs (Debian packages), then builds zefx and runs its tests three
# times: in an optimised build, in an AddressSanitizer + UndefinedBehaviorSanitizer build and
# in a ThreadSanitizer build.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bash "$root/scripts/install-deps.sh" --with-browser

jobs=$(nproc 2>/dev/null || echo 2)
run() {
  local dir=$1; shift
  cmake -S "$root" -B "$root/$dir" -G Ninja "$@"
  cmake --build "$root/$dir" --parallel "$jobs"
  ctest --test-dir "$root/$dir" --output-on-failure --parallel "$jobs" --timeout 600
}
run build -DCMAKE_BUILD_TYPE=RelWithDebInfo
bash "$root/scripts/check-install.sh" "$root/build"
bash "$root/scripts/test-web" "$root/build"
bash "$root/scripts/test-windows" "$root/build"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  run build-asan -DCMAKE_BUILD_TYPE=Debug -DZEFX_SANITIZE=ON -DZEFX_BUILD_BENCH=OFF
TSAN_OPTIONS=halt_on_error=1 run build-tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZEFX_TSAN=ON -DZEFX_BUILD_BENCH=OFF
