#!/usr/bin/env bash
# Runs each libFuzzer target of a SWELL_FUZZ build for a bounded time on a corpus seeded from
# assets/; the corpus grows in the build folder from run to run. A crash fails the run and leaves
# its input as <build>/fuzz/crash-<target>-*; make it a test case.
set -euo pipefail
build_dir=${1:-build-asan}
seconds=${2:-60}
cd "$(dirname "$0")/.."
seed() {  # target, then the seed files
  local corpus="$build_dir/fuzz/corpus-$1"
  mkdir -p "$corpus"
  shift
  for file in "$@"; do cp -n "$file" "$corpus/$(echo "$file" | tr '/' '_')"; done
}
seed json_asset $(find assets/data -name '*.json')
seed scene_file assets/scenes/*.json $(find assets/prefabs -name '*.json')
seed stored_settings fuzz/corpus/stored_settings/*
for target in json_asset scene_file stored_settings; do
  echo "fuzz: $target for ${seconds}s"
  ASAN_OPTIONS=detect_leaks=1 "$build_dir/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 \
    -rss_limit_mb=2048 -print_final_stats=0 -artifact_prefix="$build_dir/fuzz/crash-$target-" \
    "$build_dir/fuzz/corpus-$target" 2>"$build_dir/fuzz/$target.log" ||
    { tail -n 60 "$build_dir/fuzz/$target.log"; exit 1; }
  tail -n 1 "$build_dir/fuzz/$target.log"
done
