#!/usr/bin/env bash
# The first minute with zefx: installs what the build needs (Debian packages), builds the
# library and its command, installs them where the shell finds them (/usr/local as root,
# else ~/.local), and runs `zefx demo`, which draws two pictures with the library, renders a
# tour of its transitions and prints the page that shows it.
# Usage: bash scripts/demo.sh [DIR]   (default ./zefx-demo; ZEFX_PREFIX=DIR installs there)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
out=${1:-zefx-demo}
bash "$root/scripts/install-deps.sh"
build="$root/build-demo"
log="$build/build.log"
mkdir -p "$build"
echo "demo: building zefx (log: $log)" >&2
if ! { cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZEFX_BUILD_TESTS=OFF -DZEFX_BUILD_BENCH=OFF &&
       cmake --build "$build" --parallel "$(nproc 2>/dev/null || echo 2)"; } >"$log" 2>&1; then
  tail -n 40 "$log" >&2
  echo "demo: the build failed; the whole log is $log" >&2
  exit 1
fi

if [[ -n ${ZEFX_PREFIX:-} ]]; then prefix=$ZEFX_PREFIX
elif [[ $(id -u) -eq 0 ]]; then prefix=/usr/local
else prefix=$HOME/.local; fi
cmake --install "$build" --prefix "$prefix" >"$build/install.log" 2>&1 ||
  { cat "$build/install.log" >&2; echo "demo: installing into $prefix failed" >&2; exit 1; }
echo "demo: installed zefx as $prefix/bin/zefx (manual: man zefx)" >&2
case ":$PATH:" in
  *":$prefix/bin:"*) ;;
  *) echo "demo: $prefix/bin is not on your PATH; add it with: export PATH=\"$prefix/bin:\$PATH\"" >&2 ;;
esac
hash -r 2>/dev/null || true
"$prefix/bin/zefx" demo --out "$out"
