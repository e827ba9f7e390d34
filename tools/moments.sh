#!/usr/bin/env bash
# Takes the screenshots of the moments worth looking at in played levels, under Xvfb, into DIR:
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
shot ejection-flight 730 --autoplay &
shot ejection-landing 900 --autoplay &
shot evolution-stages 1100 --autoplay --scene Level2 &
shot skin-run-dance 1180 --autoplay --scene Level2 &
# A won level's end (the window takes the stand-in ads): the three stars with the needle swinging
# over the multiplier dial, the stand-in rewarded video, the coins flying into the counter after it
# paid x5, and the next gift's progress with its boost offer.
shot finish-three-stars 1010 --autoplay --ads dummy &
shot multiplier-needle 960 --autoplay &
shot stand-in-ad 1100 --autoplay &
shot coins-flying 1380 --autoplay &
shot gift-progress 1460 --autoplay &
# A lost level: the creature ran into a wall at its smallest size.
shot level-lost 790 --autoplay --no-steering --scene Level4Boss &
shot shop-colours 40 --autoplay --shop &
shot shop-hats 75 --autoplay --shop &
wait
