#!/usr/bin/env bash
# Takes the screenshots of the moments worth looking at in a played level, under Xvfb, into DIR:
#   tools/moments.sh [BUILD_DIR] [DIR]
# Each runs the bot in the window from a fresh install for a set number of frames of 1/60 s.
set -euo pipefail
build_dir=${1:-build}
out=${2:-moments}
mkdir -p "$out"
shot() {  # name frames swell-options...
  local name=$1 frames=$2
  shift 2
  tools/screenshot.sh "$build_dir" "$out/$name.png" "$frames" "$@" > /dev/null
  echo "$out/$name.png"
}
shot level-start 60 &
shot after-eating 400 --autoplay &
shot wall-bursting 350 --autoplay --no-steering --scene Level2 &
shot ejection-flight 650 --autoplay &
shot skin-run-dance 1180 --autoplay --scene Level2 &
shot finish-three-stars 1080 --autoplay &
wait
