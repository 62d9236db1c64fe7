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
# The command and its manual page, where man finds them.
[[ -x $prefix/bin/zefx ]] || { echo "install check: bin/zefx is missing" >&2; exit 1; }
MANPATH="$prefix/share/man" man -w zefx >/dev/null || { echo "install check: man zefx finds no page" >&2; exit 1; }
echo "install check: CMake package and pkg-config both work; zefx and its manual page are installed"
