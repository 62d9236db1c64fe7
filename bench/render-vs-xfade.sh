#!/usr/bin/env bash
# The zefx command rendering full-HD transitions to raw video, next to ffmpeg's xfade filter
# rendering the nearest transition of the same size and length, in the same run: frames per
# second of each, ffmpeg on one thread and on all. Prints a Markdown table.
# Usage: bash bench/render-vs-xfade.sh BUILD_DIR [ROUNDS]   (the zefx command is BUILD_DIR/tools/zefx)
# Installs Debian's ffmpeg when it is missing. A benchmark: never part of the tests.
set -euo pipefail
build=${1:?usage: render-vs-xfade.sh BUILD_DIR [ROUNDS]}
rounds=${2:-3}
zefx="$build/tools/zefx"
[[ -x $zefx ]] || { echo "no zefx command in $build/tools" >&2; exit 1; }
if ! command -v ffmpeg > /dev/null; then
  sudo=""
  [[ $(id -u) -eq 0 ]] || sudo=sudo
  echo "render-vs-xfade: installing ffmpeg..." >&2
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends ffmpeg > /dev/null
fi
frames=60
from=203060 to=80E0A0

# zefx code, its step, the xfade transition. The step is chosen so the transition takes at
# least 60 steps (a wipe or slide of 32 columns crosses 1920 columns in 60); --max-frames
# keeps 60 of them, evenly spaced, so both sides write 60 frames of 4:2:0 video.
pairs=("2000 32 wipeleft" "6001 32 slideleft" "12005 8 dissolve" "15001 16 circleopen" "4000 8 radial")

now() { date +%s.%N; }
elapsed() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.4f", b - a }'; }
best() { printf '%s\n' "$@" | sort -g | head -1; }

zefx_run() {
  "$zefx" render "color:$from" "color:$to" --effect "$1" --step "$2" --size 1920x1080 --max-frames $frames \
    --quiet -o - > /dev/null
}
# threads: 1, or 0 for ffmpeg's own choice (every core).
ffmpeg_run() {
  local threads=()
  [[ $2 == 1 ]] && threads=(-filter_threads 1 -filter_complex_threads 1 -threads 1)
  ffmpeg -v error -f lavfi -i "color=c=0x$from:s=1920x1080:r=60:d=2" -f lavfi -i "color=c=0x$to:s=1920x1080:r=60:d=2" \
    "${threads[@]}" -filter_complex "xfade=transition=$1:duration=1:offset=0" -frames:v $frames -pix_fmt yuv420p \
    -f rawvideo -y /dev/null
}
timed() {
  local s e
  s=$(now)
  "$@"
  e=$(now)
  elapsed "$s" "$e"
}

echo "| zefx code (step) | xfade transition | zefx render, frames/s | xfade, 1 thread, frames/s | xfade, all threads, frames/s | zefx ÷ xfade 1 thread | zefx ÷ xfade all threads |"
echo "|---|---|--:|--:|--:|--:|--:|"
for pair in "${pairs[@]}"; do
  read -r code step xfade <<< "$pair"
  z=() f1=() fa=()
  for ((r = 0; r < rounds; r++)); do  # interleaved, so a change of load touches all three alike
    z+=("$(timed zefx_run "$code" "$step")")
    f1+=("$(timed ffmpeg_run "$xfade" 1)")
    fa+=("$(timed ffmpeg_run "$xfade" 0)")
  done
  awk -v c="$code" -v s="$step" -v x="$xfade" -v n=$frames -v z="$(best "${z[@]}")" -v f1="$(best "${f1[@]}")" \
    -v fa="$(best "${fa[@]}")" 'BEGIN {
      printf "| %s (%s) | %s | %.1f | %.1f | %.1f | %.1f× | %.1f× |\n", c, s, x, n / z, n / f1, n / fa, f1 / z, fa / z }'
done
echo
echo "zefx render runs as a user runs it, on every core (its default; --threads sets the count); the whole"
echo "run is timed, start-up and the conversion to 4:2:0 included, best of $rounds interleaved runs each."
