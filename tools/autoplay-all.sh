#!/usr/bin/env bash
# The bot plays every level of the list from a fresh install; fails unless all are won.
set -euo pipefail
build_dir=${1:-build}
cd "$(dirname "$0")/.."
levels=$(python3 -c 'import json; print(len(json.load(open("assets/data/LevelsQueue.json"))["LevelsQueue"]["levels"]))')
data_dir=$(mktemp -d)
trap 'rm -rf "$data_dir"' EXIT
"$build_dir/swell" --headless --autoplay --levels "$levels" --data-dir "$data_dir" | grep '^level '
