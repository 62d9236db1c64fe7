#!/usr/bin/env bash
# Installs a build into a scratch prefix and builds a program against it twice: through the
# CMake package and through pkg-config.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-$root/build}
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
cmake -S "$root/tests/consumer" -B "$prefix/consumer" -G Ninja -DCMAKE_PREFIX_PATH="$prefix" >/dev/null
cmake --build "$prefix/consumer" >/dev/null
LD_LIBRARY_PATH="$prefix/lib:$prefix/lib64${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}" "$prefix/consumer/consumer"
libdir=$(ls -d "$prefix"/lib*/pkgconfig | head -1)
PKG_CONFIG_PATH="$libdir" c++ -std=c++20 "$root/tests/consumer/main.cpp" -o "$prefix/consumer-pc" \
  $(PKG_CONFIG_PATH="$libdir" pkg-config --cflags --libs zefx)
LD_LIBRARY_PATH="$prefix/lib:$prefix/lib64${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}" "$prefix/consumer-pc"
# The frei0r plugin, when built, lands where MLT and GStreamer look and shows only f0r_*.
if [[ -f "$build/plugins/frei0r/zefx.so" ]]; then
  plugin=$(ls "$prefix"/lib*/frei0r-1/zefx.so 2>/dev/null | head -1)
  [[ -n $plugin ]] || { echo "install check: no lib*/frei0r-1/zefx.so under the prefix" >&2; exit 1; }
  if nm -D --defined-only "$plugin" | awk '{print $3}' | grep -v '^f0r_'; then
    echo "install check: the frei0r plugin exports more than its entry points" >&2
    exit 1
  fi
  FREI0R_PATH=$(dirname "$plugin") melt -query transitions 2>/dev/null | grep -q 'frei0r\.zefx' ||
    { echo "install check: melt does not find the installed frei0r plugin" >&2; exit 1; }
fi
# The command and its manual page, where man finds them.
[[ -x $prefix/bin/zefx ]] || { echo "install check: bin/zefx is missing" >&2; exit 1; }
MANPATH="$prefix/share/man" man -w zefx >/dev/null || { echo "install check: man zefx finds no page" >&2; exit 1; }
echo "install check: CMake package and pkg-config both work; zefx and its manual page are installed"
