#!/usr/bin/env bash
# Puts the C++ sources (clang-format 14, .clang-format) and the JSON files under assets/ and the
# level plans (format_assets) in the house layout:
#   tools/format.sh BUILD_DIR [--check]
# With --check it writes nothing, names every file that differs and fails if there is one.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${1:?usage: tools/format.sh BUILD_DIR [--check]}
check=${2:-}
format_assets="$build_dir/tools/format_assets/format_assets"

sources=()
while IFS= read -r file; do
  [ -f "$file" ] && sources+=("$file")
done < <(git ls-files --cached --others --exclude-standard -- '*.cpp' '*.h')

if [ "$check" != --check ]; then
  clang-format-14 -i "${sources[@]}"
  "$format_assets" assets tools/levels
  exit 0
fi

status=0
# One line per file that differs; clang-format's own message repeats for every changed spot.
if ! report=$(clang-format-14 --dry-run --Werror "${sources[@]}" 2>&1); then
  status=1
  differing=$(sed -n 's/^\(.*\):[0-9]*:[0-9]*: error: code should be clang-formatted.*$/\1/p' <<< "$report" | sort -u)
  if [ -n "$differing" ]; then
    echo "$differing" | sed 's/$/: not in the clang-format layout/'
  else
    echo "$report" >&2
  fi
fi
if ! report=$("$format_assets" --check assets tools/levels); then
  status=1
  [ -n "$report" ] && echo "$report" | sed 's/$/: not in the assets layout/'
fi
if [ $status -ne 0 ]; then
  echo "make format writes the layout" >&2
fi
exit $status
