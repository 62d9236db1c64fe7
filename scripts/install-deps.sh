#!/usr/bin/env bash
# Installs the Debian packages zefx builds with, when any is missing.
#   install-deps.sh [--with-browser]   (the browser is for the gallery page's test)
set -euo pipefail
packages=(g++ cmake ninja-build pkg-config libpixman-1-dev libgtest-dev libgmock-dev libbenchmark-dev libpng-dev libjpeg-dev libwebp-dev libgif-dev
  libfreetype-dev libfontconfig-dev fonts-dejavu-core)
[[ ${1:-} == --with-browser ]] && packages+=(chromium emscripten nodejs make python3-pytest)  # and the web page's build and test
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0
sudo=""
[[ $(id -u) -eq 0 ]] || sudo=sudo
echo "installing: ${missing[*]}" >&2
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
