#!/usr/bin/env bash
# make web: the game as a web page, in build-web/site/ (index.html, the
# code, the packed data, the local pages), ready for any static server.
#
#   1. the libraries, from Debian's source packages (build-libs.sh; kept)
#   2. the sprites, by the native build's art target (in $BUILD)
#   3. the data to pack, staged in build-web/stage/ and split into the
#      packages tools/web/packages.json describes (packages.py)
#   4. the game, with emscripten, in build-web/game/
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
out="$root/build-web"
native="${BUILD:-build}"
case "$native" in /*) ;; *) native="$root/$native" ;; esac
jobs="${JOBS:-$(nproc)}"
export JOBS="$jobs"

# tcl: SQLite's tree generates its one-file amalgamation with tclsh.
# brotli: the site's smaller precompressed copies.
LACQUER_EXTRA_PACKAGES="emscripten dpkg-dev tcl brotli ${LACQUER_EXTRA_PACKAGES:-}" "$root/tools/install-deps.sh"
export NODE_PATH=/usr/share/nodejs

"$root/tools/web/build-libs.sh"
mkdir -p "$out/prefix/include"
# <nlohmann/json.hpp> needs the folder above nlohmann/.
ln -sfn /usr/include/nlohmann "$out/prefix/include/nlohmann"

echo "web: sprites (native build in $native)"
if [ ! -f "$native/CMakeCache.txt" ]; then
    cmake -S "$root" -B "$native" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$native" -j "$jobs" --target art

echo "web: staging the data"
stage="$out/stage"
rm -rf "$stage/assets"
mkdir -p "$stage/assets"
# Every file of the assets the game may read: all but the art's sources,
# which the native build made into sprites, and the notes for people. (A
# file left out here fails make web-test's pack check.)
(cd "$root/assets" && find . -type f ! -name '*.svg' ! -name '*.md' -print0) |
    (cd "$root/assets" && xargs -0 cp -p --parents -t "$stage/assets")
"$root/tools/web/stage-sprites.sh" "$native/assets/sprites" "$stage/sprites"
# What is staged, rewritten only when it changed: the pack is made again
# when a file goes as well as when one changes (web.cmake).
listing="$(cd "$stage" && find assets sprites -type f -printf '%p %s %T@\n' | sort)"
[ "$listing" = "$(cat "$stage/listing.txt" 2>/dev/null)" ] || printf '%s\n' "$listing" >"$stage/listing.txt"
python3 "$root/tools/web/packages.py" "$root/tools/web/packages.json" "$stage" "$stage/packages"

echo "web: the game"
emcmake cmake -S "$root" -B "$out/game" -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel \
    -DLACQUER_WEB_PREFIX="$out/prefix" -DLACQUER_WEB_FIRST="$stage/packages/first" \
    -DLACQUER_WEB_LATER="$stage/packages/later" -DLACQUER_WEB_LISTING="$stage/listing.txt" >/dev/null
cmake --build "$out/game" -j "$jobs"

site="$out/site"
rm -rf "$site"
mkdir -p "$site"
cp "$root/engine/platform/web/index.html" "$out/game/index.js" "$out/game/index.wasm" "$out/game/index.data" "$site/"
mapfile -t later <"$stage/packages/later/files.txt"
for data in "${later[@]}"; do
    cp "$stage/packages/later/$data" "$site/"
done
cp "$native/assets/sprites/Icon.png" "$site/icon.png"
cp -r "$root/assets/web" "$site/web"
# The pages show the game's art and fonts from its assets (../art/...,
# ../fonts/...), as on the desktop; the site holds the ones they name.
grep -ohE '\.\./[a-z]+/[^"'"'"') ]+' "$root"/assets/web/* | sed 's|^\.\./||' | sort -u |
    while read -r file; do
        mkdir -p "$site/$(dirname "$file")"
        cp "$root/assets/$file" "$site/$file"
    done
# Installable: the manifest and its icons; playable offline: the service
# worker with the list of every file of the site and a version made from
# their contents, so a changed site is fetched anew.
cp "$root/engine/platform/web/manifest.webmanifest" "$site/"
for size in 192 512; do
    rsvg-convert -w "$size" -h "$size" "$root/assets/art/shell/Icon.svg" -o "$site/icon-$size.png"
done
python3 - "$site" "$root/engine/platform/web/sw.js" <<'PY'
import hashlib, json, os, sys
site, template = sys.argv[1:3]
files, digest = [], hashlib.sha1()
for folder, _, names in sorted(os.walk(site)):
    for name in sorted(names):
        path = os.path.join(folder, name)
        if name.endswith(('.gz', '.br')):
            continue
        files.append(os.path.relpath(path, site))
        digest.update(files[-1].encode() + open(path, 'rb').read())
code = open(template).read().replace('@VERSION@', digest.hexdigest()[:16])
open(os.path.join(site, 'sw.js'), 'w').write(code.replace('@FILES@', json.dumps(sorted(files))))
PY
# Precompressed copies of the large files, for a server that sends them
# (gzip_static and brotli_static, or the test's server); a phone's link is
# what start-up waits for. Brotli's copy of the code is a fifth smaller
# than gzip's, and every browser takes it; gzip's is for the rest.
for file in index.js index.wasm index.data sw.js "${later[@]}"; do
    gzip -9 -k -f "$site/$file"
    brotli -q 11 -k -f "$site/$file"
done
"$root/tools/web/sizes.sh" "$site"
