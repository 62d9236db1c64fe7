#!/usr/bin/env bash
# The zefx command next to ffmpeg's xfade filter on the same job: the same two photo-like
# JPEGs, the same number of frames at the same rate, the same kind of output (raw 4:2:0
# video, or an animated WebP at quality 75), each as a whole process with its default
# threads. Prints one Markdown table: the best wall time of ROUNDS interleaved runs, the
# speed-up, and the peak resident memory of each (GNU time).
# Usage: bash bench/render-vs-ffmpeg.sh BUILD_DIR [ROUNDS]   (the command is BUILD_DIR/tools/zefx)
# Installs Debian's ffmpeg and time when they are missing. A benchmark: never part of the tests.
set -euo pipefail
build=${1:?usage: render-vs-ffmpeg.sh BUILD_DIR [ROUNDS]}
rounds=${2:-3}
zefx="$build/tools/zefx"
[[ -x $zefx ]] || { echo "no zefx command in $build/tools" >&2; exit 1; }
missing=()
command -v ffmpeg > /dev/null || missing+=(ffmpeg)
[[ -x /usr/bin/time ]] || missing+=(time)
if ((${#missing[@]})); then
  sudo=""
  [[ $(id -u) -eq 0 ]] || sudo=sudo
  echo "render-vs-ffmpeg: installing ${missing[*]}..." >&2
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" > /dev/null
fi

frames=50 delay=40  # 2 s at 25 frames a second
rate=$((1000 / delay))
seconds=$(awk -v n=$frames -v d=$delay 'BEGIN { print n * d / 1000 }')
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Name, zefx code, its step at 1920 columns (scaled with the width), the xfade transition.
# --duration and --fps pick the frames evenly spaced in time, as xfade does.
pairs=("wipe 2000 32 wipeleft" "slide 6001 32 slideleft" "dissolve 12005 8 dissolve" "circle 15001 16 circleopen")
sizes=("1920x1080" "3840x2160")
outputs=("y4m" "webp")

# Two photo-like pictures of each size: a fractal's fine edges laid soft-light over smooth
# colour fields, with grain, so neither encoder gets flat areas for free.
views=("-0.745:0.11" "-0.16:1.04")
for size in "${sizes[@]}"; do
  for seed in 1 2; do
    IFS=: read -r x y <<< "${views[seed - 1]}"
    ffmpeg -v error -f lavfi -i "gradients=s=$size:n=8:seed=$seed,format=yuv444p" \
      -f lavfi -i "mandelbrot=s=$size:start_scale=0.6:start_x=$x:start_y=$y,format=yuv444p" \
      -filter_complex "[0][1]blend=all_mode=softlight,noise=c0s=7:c1s=2:c2s=2:allf=t,gblur=sigma=0.7" \
      -frames:v 1 -q:v 4 -y "$work/$seed-$size.jpg"
  done
done

# Runs a command under GNU time; prints "SECONDS PEAK_KB". The output is removed after each run.
measure() {
  local out=$1
  shift
  /usr/bin/time -f "%e %M" -o "$work/time" "$@" > /dev/null 2> "$work/err" || {
    echo "failed: $*" >&2
    cat "$work/err" >&2
    exit 1
  }
  rm -f "$out"
  cat "$work/time"
}

zefx_run() {  # code step size output
  local w=${3%x*} out="$work/zefx.$4"
  local step=$(($2 * w / 1920))
  local quality=()
  [[ $4 == webp ]] && quality=(--quality 75)
  measure "$out" "$zefx" render "$work/1-$3.jpg" "$work/2-$3.jpg" --effect "$1" --step "$step" --size "$3" \
    --duration "$seconds" --fps $rate "${quality[@]}" --quiet -y -o "$out"
}
ffmpeg_run() {  # transition size output
  local out="$work/ffmpeg.$3" encode
  if [[ $3 == y4m ]]; then
    encode=(-pix_fmt yuv420p -f yuv4mpegpipe)
  else
    encode=(-c:v libwebp -quality 75 -loop 0 -f webp)
  fi
  measure "$out" ffmpeg -v error -loop 1 -framerate $rate -t "$seconds" -i "$work/1-$2.jpg" \
    -loop 1 -framerate $rate -t "$seconds" -i "$work/2-$2.jpg" \
    -filter_complex "xfade=transition=$1:duration=$seconds:offset=0" -frames:v $frames "${encode[@]}" -y "$out"
}

best() { printf '%s\n' "$@" | sort -g | head -1; }
most() { printf '%s\n' "$@" | sort -g | tail -1; }

echo "| pair | size | output | zefx s | ffmpeg s | zefx ÷ ffmpeg | zefx peak MB | ffmpeg peak MB |"
echo "|---|---|---|--:|--:|--:|--:|--:|"
for pair in "${pairs[@]}"; do
  read -r name code step xfade <<< "$pair"
  for size in "${sizes[@]}"; do
    for output in "${outputs[@]}"; do
      zt=() zm=() ft=() fm=()
      for ((r = 0; r < rounds; r++)); do  # interleaved, so a change of load touches both alike
        read -r t m <<< "$(zefx_run "$code" "$step" "$size" "$output")"
        zt+=("$t") zm+=("$m")
        read -r t m <<< "$(ffmpeg_run "$xfade" "$size" "$output")"
        ft+=("$t") fm+=("$m")
      done
      awk -v p="$name ($code / $xfade)" -v s="$size" -v o="$output" -v zt="$(best "${zt[@]}")" \
        -v ft="$(best "${ft[@]}")" -v zm="$(most "${zm[@]}")" -v fm="$(most "${fm[@]}")" 'BEGIN {
          printf "| %s | %s | %s | %.2f | %.2f | %.1f× | %.0f | %.0f |\n", p, s, o, zt, ft, ft / zt, zm / 1024, fm / 1024 }'
    done
  done
done
echo
echo "$frames frames at $rate a second, written to a file; best wall time of $rounds interleaved runs, the"
echo "largest peak RSS of them; load at the end: $(cut -d' ' -f1-3 /proc/loadavg), $(nproc) cores."
