#!/usr/bin/env bash
# Builds the WebAssembly page into OUT: index.html, its script and style, and the library's
# module (zefx-module.js and zefx-module.wasm). Installs emscripten when it is missing and
# builds pixman for WebAssembly from Debian's source package (fetched into the build folder,
# never into the repository).
#   scripts/build-web.sh OUT        (ZEFX_WEB_BUILD: the build folder, default build-web)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
[[ $# -eq 1 ]] || { echo "usage: scripts/build-web.sh OUT" >&2; exit 2; }
out=$1
build=${ZEFX_WEB_BUILD:-$root/build-web}
jobs=$(( $(nproc 2>/dev/null || echo 2) < 6 ? $(nproc 2>/dev/null || echo 2) : 6 ))
sudo=""
[[ $(id -u) -eq 0 ]] || sudo=sudo

need=()
for tool in emcc:emscripten make:make pkg-config:pkg-config cmake:cmake ninja:ninja-build; do
  command -v "${tool%%:*}" >/dev/null || need+=("${tool#*:}")
done
if [[ ${#need[@]} -gt 0 ]]; then
  echo "installing: ${need[*]}" >&2
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${need[@]}"
fi
# Debian's emscripten runs its tools with the system's node, which finds acorn here.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
mkdir -p "$build"

# ---- pixman for WebAssembly: static, without the SIMD paths emscripten cannot build ----
pixman=$build/pixman-wasm
if [[ ! -f $pixman/lib/libpixman-1.a ]]; then
  cache=$build/cache
  mkdir -p "$cache"
  if ! ls "$cache"/pixman_*.orig.tar.* >/dev/null 2>&1; then
    sources=/etc/apt/sources.list.d/debian-src.sources
    if ! grep -rqs '^Types:.*deb-src' /etc/apt/sources.list.d/ && ! grep -qs '^deb-src' /etc/apt/sources.list; then
      echo "adding Debian's source archive: $sources" >&2
      suite=$(. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}")
      printf 'Types: deb-src\nURIs: http://deb.debian.org/debian\nSuites: %s\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' \
        "$suite" | $sudo tee "$sources" >/dev/null
    fi
    $sudo apt-get update -qq
    # Only the original tarball is wanted (pixman's own sources); apt fails on the rest.
    (cd "$cache" && apt-get source --download-only pixman >/dev/null 2>&1) || true
  fi
  tarball=$(ls "$cache"/pixman_*.orig.tar.* 2>/dev/null | head -n1)
  dsc=$(ls "$cache"/pixman_*.dsc 2>/dev/null | head -n1)
  [[ -n $tarball && -n $dsc ]] || { echo "build-web: could not fetch pixman's Debian source package" >&2; exit 1; }
  sum=$(sha256sum "$tarball" | cut -d' ' -f1)
  grep -q " $sum [0-9]* $(basename "$tarball")\$" "$dsc" || {
    echo "build-web: $tarball does not match the checksum in $dsc" >&2; exit 1; }
  src=$build/pixman-src
  rm -rf "$src" "$pixman"
  mkdir -p "$src"
  tar xf "$tarball" -C "$src" --strip-components=1
  (cd "$src" &&
    emconfigure ./configure --host=wasm32-unknown-emscripten --prefix="$pixman" --disable-shared --enable-static \
      --disable-openmp --disable-loongson-mmi --disable-mmx --disable-sse2 --disable-ssse3 --disable-vmx \
      --disable-arm-simd --disable-arm-neon --disable-arm-a64-neon --disable-arm-iwmmxt --disable-mips-dspr2 \
      --disable-gcc-inline-asm --disable-gtk --disable-libpng CFLAGS=-O3 >"$build/pixman-configure.log" 2>&1 &&
    emmake make -C pixman -j"$jobs" >"$build/pixman-make.log" 2>&1 &&
    make -C pixman install >>"$build/pixman-make.log" 2>&1 &&
    make install-pkgconfigDATA >>"$build/pixman-make.log" 2>&1) || {
    echo "build-web: pixman did not build; see $build/pixman-configure.log and pixman-make.log" >&2
    rm -rf "$pixman"; exit 1; }
fi

# ---- the library and the page's module ----
PKG_CONFIG_LIBDIR=$pixman/lib/pkgconfig emcmake cmake -S "$root" -B "$build/cmake" -G Ninja \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_FIND_ROOT_PATH="$pixman" \
  -DZEFX_WITH_TEXT=OFF -DZEFX_WITH_IMAGE_FILES=OFF \
  -DZEFX_BUILD_TESTS=OFF -DZEFX_BUILD_BENCH=OFF -DZEFX_BUILD_TOOLS=OFF >"$build/cmake.log" 2>&1 || {
  cat "$build/cmake.log" >&2; exit 1; }
cmake --build "$build/cmake" --parallel "$jobs" --target zefx_web zefx_web_not_built

# ---- the page: each file written whole, then moved into place ----
mkdir -p "$out"
for f in "$root"/web/index.html "$root"/web/style.css "$root"/web/zefx.js "$root"/web/pictures.js \
         "$root"/web/catalog.js "$root"/web/selftest.js "$root"/web/app.js \
         "$build/cmake/web/zefx-module.js" "$build/cmake/web/zefx-module.wasm"; do
  name=$(basename "$f")
  cp "$f" "$out/.$name.partial"
  mv -f "$out/.$name.partial" "$out/$name"
done
echo "$out: $(stat -c %s "$out/zefx-module.wasm") bytes of WebAssembly; serve it with: python3 -m http.server -d $out"
