#!/usr/bin/env bash
# make web-figures: the numbers the web build's note quotes, measured in
# headless Chromium like make web-test: the page's first frame against a
# bare SDL2 page built the same way, over an emulated 4G link and the
# loopback one, and the frame work on each screen.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
out="$root/build-web"
export NODE_PATH=/usr/share/nodejs
cmake --build "$out/game" --target bare_sdl
bare="$out/bare-site"
mkdir -p "$bare"
cp "$root/engine/platform/web/index.html" "$bare/"
cp "$out/game/bare_sdl.js" "$bare/index.js"
cp "$out/game/bare_sdl.wasm" "$bare/"
# Served as the game's site is: the large files precompressed.
for file in index.js bare_sdl.wasm; do
    gzip -9 -k -f "$bare/$file"
done
"$root/tools/web/test.sh" --deps-only
node "$out/test-deps/figures.mjs" "$out/site" "$bare"
