#!/usr/bin/env bash
# make web-figures: the numbers the web build's note quotes, measured in
# headless Chromium like make web-test: the page's first frame against a
# bare SDL2 page built the same way, when its later packages are in and
# when the menu first answers a tap, over an emulated 4G link, the first
# frames over the loopback one too, and the frame work on each screen.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
out="$root/build-web"
export NODE_PATH=/usr/share/nodejs
cmake --build "$out/game" --target bare_sdl
bare="$out/bare-site"
mkdir -p "$bare"
# The same page, asking early for its own code as the game's asks for its.
sed -e 's|href="index.wasm"|href="bare_sdl.wasm"|' -e '/href="index.data"/d' \
    "$root/engine/platform/web/index.html" >"$bare/index.html"
cp "$out/game/bare_sdl.js" "$bare/index.js"
cp "$out/game/bare_sdl.wasm" "$bare/"
# Served as the game's site is: the large files precompressed.
for file in index.js bare_sdl.wasm; do
    gzip -9 -k -f "$bare/$file"
    brotli -q 11 -k -f "$bare/$file"
done
"$root/tools/web/test.sh" --deps-only
node "$out/test-deps/figures.mjs" "$out/site" "$bare"
