#!/usr/bin/env bash
# Plays the game in a window; where there is no display, says how to watch it headless instead.
set -euo pipefail
build_dir=${1:-build}
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "make play: no display here; watch the game headless with: $build_dir/swell --headless --autoplay --levels 3"
  exit 0
fi
exec "$build_dir/swell"
