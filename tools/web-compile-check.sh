#!/usr/bin/env bash
# Proves that everything but the native backends builds with the web
# toolchain (Debian's emscripten: clang 14, libc++ 13): every .cpp of
# engine/, game/ and examples/ except files named sdl_* or sqlite_* and anything under
# engine/platform/sdl/ and engine/platform/web/ (make web builds that one
# against the real libraries) is compiled with em++. Only the repository and the
# header-only libraries (nlohmann-json, stb) are on the include path, never
# /usr/include, so a native header that slipped into a shared file fails here.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="$root/build-web"
jobs="$(nproc)"

LACQUER_EXTRA_PACKAGES="emscripten" "$root/tools/install-deps.sh"
export NODE_PATH=/usr/share/nodejs
mkdir -p "$out/include"
# <nlohmann/json.hpp> needs the folder above nlohmann/; this one holds nothing else.
ln -sfn /usr/include/nlohmann "$out/include/nlohmann"

mapfile -t sources < <(cd "$root" && find engine game examples -name '*.cpp' \
    ! -name 'sdl_*' ! -name 'sqlite_*' ! -path 'engine/platform/sdl/*' ! -path 'engine/platform/web/*' | sort)
echo "em++: ${#sources[@]} files"
export root out
if ! printf '%s\n' "${sources[@]}" | xargs -P "$jobs" -I{} sh -c \
    'em++ -std=c++20 -fsyntax-only -Wall -Wextra -I"$root" -I"$out/include" -isystem /usr/include/stb \
         -DLACQUER_ASSET_DIR=\"/assets\" -DLACQUER_BUILT_ASSET_DIR=\"/assets\" "$root/{}" \
     || { echo "web build fails: {}"; exit 1; }'; then
    echo "web compile check FAILED (see above)"
    exit 1
fi
echo "web compile check passed"
