#!/usr/bin/env bash
# Kills the autoplaying game with SIGKILL at random instants, KILLS times. After every kill the stored
# settings must read back intact (no damaged file set aside, no save interrupted half-way), and the
# progress must never go backwards: the displayed level number only grows.
set -euo pipefail
build_dir=${1:-build}
kills=${2:-30}
cd "$(dirname "$0")/.."
data_dir=$(mktemp -d)
trap 'rm -rf "$data_dir"' EXIT
settings="$data_dir/settings.json"
stored() {  # the stored value of an int key, or its default
  python3 -c 'import json,sys
try: print(json.load(open(sys.argv[1]))["ints"].get(sys.argv[2], sys.argv[3]))
except FileNotFoundError: print(sys.argv[3])' "$settings" "$1" "$2"
}
last=1
for ((kill = 1; kill <= kills; kill++)); do
  "$build_dir/swell" --headless --autoplay --levels 1000 --seed "$kill" --data-dir "$data_dir" > "$data_dir/log" &
  pid=$!
  sleep "0.$(printf '%03d' $((RANDOM % 1000)))"
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  if grep -q "damaged" "$data_dir/log" || compgen -G "$data_dir/*.damaged-*" > /dev/null; then
    echo "kill test: stored settings damaged after kill $kill"; cat "$data_dir/log" | grep -i damaged; exit 1
  fi
  number=$(stored CurrentDisplayLevelNumber 1)
  if ((number < last)); then
    echo "kill test: the level number went back from $last to $number after kill $kill"; exit 1
  fi
  last=$number
done
# The next start reads the settings without a warning.
"$build_dir/swell" --headless --frames 1 --data-dir "$data_dir" > "$data_dir/log"
if grep -q "^Warning\|^Error" "$data_dir/log"; then echo "kill test: the start after the kills warns:"; cat "$data_dir/log"; exit 1; fi
echo "kill test: $kills kills, stored settings intact, level number $last"
