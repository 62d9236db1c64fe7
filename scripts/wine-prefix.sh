# Sourced by the scripts that run programs on the platform under Wine (test-windows, probe,
# bench-compare): installs Wine and the i686 mingw-w64 compiler when either is missing,
# then makes PREFIX a 32-bit Wine prefix (once) and exports what Wine needs to use it
# quietly and without a display.
#
#   source scripts/wine-prefix.sh; use_wine_prefix PREFIX
use_wine_prefix() {
  local here
  here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
  if ! command -v wine >/dev/null 2>&1 || ! command -v i686-w64-mingw32-g++ >/dev/null 2>&1; then
    bash "$here/install-deps.sh" --with-windows
  fi
  export WINEPREFIX=$1 WINEARCH=win32 WINEDEBUG=-all WINEDLLOVERRIDES="winemenubuilder.exe=d"
  unset DISPLAY
  if [[ ! -f $WINEPREFIX/system.reg ]]; then
    wine cmd /c exit >/dev/null 2>&1 || true
    wineserver -w || true
  fi
}
