#!/usr/bin/env bash
# Installs the Debian packages zefx builds with, when any is missing, saying first which
# and what each is for.
#   install-deps.sh [--with-browser] [--with-windows]
#     --with-browser   Chromium, emscripten and node, for the gallery and web pages' tests
#     --with-windows   Wine (32-bit, so the i386 architecture is added) and the i686 mingw-w64
#                      compiler, for the comparison with the platform's drawing library
set -euo pipefail
packages=(g++ cmake ninja-build pkg-config libpixman-1-dev libgtest-dev libgmock-dev libbenchmark-dev libpng-dev libjpeg-dev libexif-dev libwebp-dev libgif-dev libimagequant-dev
  libfreetype-dev libfontconfig-dev fonts-dejavu-core
  python3-dev pybind11-dev python3-numpy python3-pytest python3-pil python3-setuptools python3-pip)
packages+=(groff-base)
# zefx play's window, and the virtual X server and key sender its tests run it with.
packages+=(libsdl2-dev xvfb xauth xdotool)
# The frei0r plugin and the hosts its tests run it in.
packages+=(frei0r-plugins-dev melt gstreamer1.0-tools gstreamer1.0-plugins-base gstreamer1.0-plugins-good
  gstreamer1.0-plugins-bad python3 python3-pil)
windows=0
for option in "$@"; do
  case $option in
    --with-browser) packages+=(chromium emscripten nodejs make) ;;
    --with-windows) windows=1; packages+=(wine wine32:i386 wine64 g++-mingw-w64-i686) ;;
    *) echo "install-deps: unknown option $option (--with-browser, --with-windows)" >&2; exit 2 ;;
  esac
done

why() {
  case $1 in
    g++|cmake|ninja-build|pkg-config) echo "compiler and build tools" ;;
    libpixman*|libfreetype*|libfontconfig*|fonts-*) echo "the drawing layer: pixels, glyphs and a font" ;;
    libpng*|libjpeg*|libwebp*|libgif*|libexif*|libimagequant*) echo "picture formats the command reads and writes" ;;
    libgtest*|libgmock*|libbenchmark*) echo "the unit tests and benchmarks" ;;
    groff-base) echo "checking the manual page" ;;
    chromium) echo "the gallery page's and the web page's tests in a headless browser" ;;
    emscripten|nodejs|make) echo "the web page: the library built as WebAssembly, and its tests" ;;
    wine*|g++-mingw*) echo "the Windows comparison: the DLL cross-built and run under Wine" ;;
    python3-dev|pybind11-dev|python3-numpy|python3-setuptools|python3-pip) echo "the Python module" ;;
    python3-pytest|python3-pil) echo "the Python module's tests and the frei0r hosts' checks" ;;
    python3) echo "the frei0r hosts' checks" ;;
    frei0r-plugins-dev) echo "the frei0r plugin's header" ;;
    melt|gstreamer1.0-*) echo "the video hosts the frei0r plugin is tested in (MLT, GStreamer)" ;;
    libsdl2-dev) echo "zefx play's window" ;;
    xvfb|xauth|xdotool) echo "zefx play's tests: a virtual X server and key presses" ;;
    *) echo "the build" ;;
  esac
}

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0
sudo=""
[[ $(id -u) -eq 0 ]] || sudo=sudo
echo "install-deps: installing ${#missing[@]} Debian package(s) with apt-get:" >&2
for p in "${missing[@]}"; do printf '  %-24s %s\n' "$p" "$(why "$p")" >&2; done
if (( windows )) && ! dpkg --print-foreign-architectures | grep -qx i386; then
  echo "  (and the i386 architecture, for 32-bit Wine: dpkg --add-architecture i386)" >&2
  $sudo dpkg --add-architecture i386
fi
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
