#!/usr/bin/env bash
# Cuts the UI font down to the characters the game can draw and writes it into assets/fonts/:
# printable ASCII (numbers and the texts the code makes) and every other character of a string in
# assets/. Run it again after adding text with new characters; render_tests fails until then.
#   tools/subset-font.sh
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh font
source_font=/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
out=assets/fonts/DejaVuSans-Bold.ttf
mkdir -p assets/fonts
characters=$(mktemp)
trap 'rm -f "$characters"' EXIT
/usr/bin/python3 - "$characters" <<'PY'
import json, pathlib, sys
found = {chr(c) for c in range(0x20, 0x7F)} | {"?"}
def strings(node):
    if isinstance(node, str):
        yield node
    elif isinstance(node, dict):
        for key, value in node.items():
            yield key
            yield from strings(value)
    elif isinstance(node, list):
        for value in node:
            yield from strings(value)
for path in sorted(pathlib.Path("assets").rglob("*.json")):
    for text in strings(json.loads(path.read_text(encoding="utf-8"))):
        found.update(text)
found -= {"\n", "\r", "\t"}
pathlib.Path(sys.argv[1]).write_text("".join(sorted(found)), encoding="utf-8")
PY
# stb_truetype reads outlines and metrics only: no hinting, no layout tables.
pyftsubset "$source_font" --text-file="$characters" --output-file="$out" \
  --no-hinting --layout-features='' --name-IDs='*' --notdef-outline
# The licence travels with the font (its first section is the font's own).
sed -n '/^Files: \*$/,/^Files: debian/p' /usr/share/doc/fonts-dejavu-core/copyright | sed '$d' \
  > assets/fonts/DejaVuSans-Bold.LICENSE.txt
echo "tools/subset-font.sh: wrote $out ($(wc -c < "$out") bytes, $(wc -m < "$characters") characters)"
