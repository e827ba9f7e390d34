#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the game need; only the missing ones.
#   tools/deps.sh          the native build, tests, window and screenshots
#   tools/deps.sh web      also the browser build (emscripten) and the browser for its test (chromium)
#   tools/deps.sh font     also the font tools that cut the shipped font (tools/subset-font.sh)
#   tools/deps.sh bench    also the peers the benchmarks compare with (tweeny, Bullet)
set -euo pipefail
packages=(
  g++ cmake ninja-build make pkg-config
  libglm-dev nlohmann-json3-dev libstb-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libglfw3-dev libgles-dev libegl-dev libgl1-mesa-dri libegl-mesa0
  libopenal-dev
  xvfb xauth xdotool
  clang-format-14
  clang-14 libclang-rt-14-dev
)
for group in "$@"; do
  case "$group" in
    web) packages+=(emscripten nodejs chromium) ;;
    font) packages+=(fonttools fonts-dejavu-core) ;;
    bench) packages+=(libtweeny-dev libbullet-dev) ;;
    *) echo "tools/deps.sh: unknown group '$group' (web, font, bench)" >&2; exit 2 ;;
  esac
done
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "tools/deps.sh: installing ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
