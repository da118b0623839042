#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need and a
# fresh Debian 12 machine lacks. Quiet and quick when everything is there.
set -euo pipefail
packages=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev
  libsqlite3-dev nlohmann-json3-dev libstb-dev zlib1g-dev
  librsvg2-bin
  # pack the built sprites: a palette where the art allows, else losslessly
  pngquant optipng
  # tools/check-layers.py, run by the tests
  python3
  libgtest-dev libgmock-dev libbenchmark-dev
  # the offscreen video driver draws headless frames through Mesa (llvmpipe)
  libgl1-mesa-dri libegl-mesa0 libegl1 libgles2
)
if [ "${LACQUER_EXTRA_PACKAGES:-}" != "" ]; then
  read -r -a extra <<<"$LACQUER_EXTRA_PACKAGES"
  packages+=("${extra[@]}")
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
