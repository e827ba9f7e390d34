#!/usr/bin/env bash
# Takes a screenshot of the game in a virtual display (Xvfb, Mesa's software renderer).
#   tools/screenshot.sh [BUILD_DIR] [FILE.png] [FRAMES] [more swell options, e.g. --scene Level2]
# Stored settings go to a fresh temporary folder unless --data-dir is among the options, so the
# picture is of a first launch and your own progress is left alone.
set -euo pipefail
build_dir=${1:-build}
file=${2:-screenshot.png}
frames=${3:-120}
shift $(( $# < 3 ? $# : 3 ))
if ! command -v xvfb-run > /dev/null; then
  echo "tools/screenshot.sh: xvfb-run is missing; run tools/deps.sh first" >&2
  exit 1
fi
data_args=()
cleanup=""
if [[ " $* " != *" --data-dir "* ]]; then
  cleanup=$(mktemp -d)
  data_args=(--data-dir "$cleanup")
fi
trap '[ -n "$cleanup" ] && rm -rf "$cleanup"' EXIT
xvfb-run -a -s "-screen 0 540x960x24" "$build_dir/swell" --frames "$frames" --screenshot "$file" "${data_args[@]}" "$@" > /dev/null
echo "tools/screenshot.sh: wrote $file after $frames frames"
