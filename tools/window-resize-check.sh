#!/usr/bin/env bash
# Resizes the game's window under Xvfb to a landscape shape and checks the picture: the game keeps
# its phone shape in the middle, with black bars beside it, so its layout does not change.
#   tools/window-resize-check.sh [BUILD_DIR]
set -euo pipefail
build_dir=${1:-build}
for tool in xvfb-run xdotool; do
  if ! command -v "$tool" > /dev/null; then
    echo "tools/window-resize-check.sh: $tool is missing; run tools/deps.sh first" >&2
    exit 1
  fi
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat > "$work/run.sh" << 'EOF_RUN'
set -euo pipefail
build_dir=$1 work=$2
"$build_dir/swell" --frames 600 --screenshot "$work/wide.png" --data-dir "$work" > /dev/null &
game=$!
window=""
for _ in $(seq 100); do
  window=$(xdotool search --name '^Swell' 2> /dev/null | head -1) && [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] && xdotool windowsize "$window" 1000 700
wait "$game"
EOF_RUN
xvfb-run -a -s "-screen 0 1200x1000x24" bash "$work/run.sh" "$build_dir" "$work"
python3 - "$work/wide.png" << 'EOF_PY'
import struct, sys, zlib
data = open(sys.argv[1], "rb").read()
at, chunks = 8, b""
while at < len(data):
    size, kind = struct.unpack(">I4s", data[at:at + 8])
    if kind == b"IHDR":
        width, height, depth, colour = struct.unpack(">IIBB", data[at + 8:at + 18])
    elif kind == b"IDAT":
        chunks += data[at + 8:at + 8 + size]
    at += 12 + size
assert depth == 8 and colour in (2, 6), "unexpected PNG format"
bpp = 3 if colour == 2 else 4
raw, stride, rows, prev = zlib.decompress(chunks), width * bpp, [], bytearray(width * bpp)
for y in range(height):
    kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
    for i in range(stride):
        a = line[i - bpp] if i >= bpp else 0
        b, c = prev[i], prev[i - bpp] if i >= bpp else 0
        if kind == 1: line[i] = (line[i] + a) & 255
        elif kind == 2: line[i] = (line[i] + b) & 255
        elif kind == 3: line[i] = (line[i] + (a + b) // 2) & 255
        elif kind == 4:
            p = a + b - c
            pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
            line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
    rows.append(line)
    prev = line
def pixel(x, y):
    return tuple(rows[y][x * bpp:x * bpp + 3])
problems = []
if (width, height) != (1000, 700):
    problems.append(f"the window is {width}x{height}, not the 1000x700 it was resized to")
else:
    # The phone's shape, 9:16, is 393 wide at 700 high: bars of 303 on either side.
    for x in (5, 290, 710, 994):
        if any(pixel(x, y) != (0, 0, 0) for y in range(0, height, 50)):
            problems.append(f"column {x} is not a black bar")
    for x in (320, 500, 680):
        if all(pixel(x, y) == (0, 0, 0) for y in range(0, height, 50)):
            problems.append(f"column {x} shows no game")
for p in problems:
    print("tools/window-resize-check.sh:", p)
sys.exit(1 if problems else 0)
EOF_PY
echo "tools/window-resize-check.sh: the resized window keeps the phone's shape"
