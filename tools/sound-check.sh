#!/usr/bin/env bash
# Listens to the game in the window without a sound card: OpenAL's wave writer stands in for the
# device, the bot plays the first level under Xvfb, and the recording must hold sound; with the
# stored setting "IsSoundOn" off it must be silent.
#   tools/sound-check.sh [BUILD_DIR]
set -euo pipefail
build_dir=${1:-build}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf '[general]\ndrivers=wave\n[wave]\nfile=%s/out.wav\n' "$work" > "$work/openal.conf"

# The loudest sample of a float recording written by OpenAL's wave writer.
peak() {
  python3 - "$1" << 'EOF'
import array, struct, sys
data = open(sys.argv[1], "rb").read()
at = 12
while at + 8 <= len(data):
    kind, size = data[at:at + 4], struct.unpack("<I", data[at + 4:at + 8])[0]
    if kind == b"data":
        samples = array.array("f")
        samples.frombytes(data[at + 8:at + 8 + size - size % 4])
        print(max((abs(s) for s in samples), default=0.0))
        break
    at += 8 + size
else:
    print(0.0)
EOF
}

listen() {  # data-dir
  rm -f "$work/out.wav"
  ALSOFT_CONF="$work/openal.conf" xvfb-run -a -s "-screen 0 540x960x24" \
    "$build_dir/swell" --frames 400 --autoplay --data-dir "$1" > /dev/null
  [ -f "$work/out.wav" ] || { echo "tools/sound-check.sh: OpenAL wrote no recording" >&2; exit 1; }
  peak "$work/out.wav"
}

mkdir -p "$work/on" "$work/off"
printf '{"ints": {"IsSoundOn": 0}, "floats": {}, "strings": {}}\n' > "$work/off/settings.json"
on=$(listen "$work/on")
off=$(listen "$work/off")
echo "tools/sound-check.sh: peak $on with sound on, $off muted"
python3 -c "import sys; sys.exit(0 if float('$on') > 0.05 and float('$off') == 0 else 1)" || {
  echo "tools/sound-check.sh: expected sound when on and silence when muted" >&2
  exit 1
}
