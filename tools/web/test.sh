#!/usr/bin/env bash
# make web-test: first the pack check (every asset file the native game
# reads is in the site's data, pack-check.sh), then the site make web built,
# in headless Chromium through Playwright: the page by touch from the title
# to the menu and back after a reload, the album, the level list's drags
# (tools/web/test/web-test.mjs), then whole-game scenarios compared screen
# by screen with the desktop build (scenarios.mjs; what differs is kept in
# build-web/scenarios/). Every script's taps and drags are touch events on
# the page.
# Debian's chromium is installed when missing; playwright-core comes from
# npm, kept in build-web/test-deps, and downloads no browser of its own.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
out="$root/build-web"
native="${BUILD:-build}"
case "$native" in /*) ;; *) native="$root/$native" ;; esac
site="$out/site"
[ -f "$site/index.html" ] || { echo "web-test: no site in $site (run make web)"; exit 1; }
command -v chromium >/dev/null || LACQUER_EXTRA_PACKAGES="chromium" "$root/tools/install-deps.sh"

deps="$out/test-deps"
if ! cmp -s "$root/tools/web/test/package-lock.json" "$deps/package-lock.json" ||
    [ ! -d "$deps/node_modules/playwright-core" ]; then
    mkdir -p "$deps"
    cp "$root/tools/web/test/package.json" "$root/tools/web/test/package-lock.json" "$deps/"
    PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --prefix "$deps" --no-audit --no-fund --silent
fi
# The scripts run beside node_modules, where node looks for playwright-core.
cp "$root/tools/web/test/"*.mjs "$deps/"
# --deps-only: the browser and Playwright, for another script (figures.sh).
[ "${1:-}" = "--deps-only" ] && exit 0
"$root/tools/web/pack-check.sh" "$native" "$site"
scenarios="$root/tests/scenarios"
# Played in the page to their own checks: the level list by finger (drags,
# a flick's glide and the hard stop), the back key, the album from free
# mode's final screen.
node "$deps/web-test.mjs" "$site" "$out/screenshots" \
    "$scenarios/match_levels_scroll.script" "$scenarios/match_levels_tap_vs_drag.script" \
    "$scenarios/shell_back_key_home.script" "$scenarios/free_mode_final_screen_album.script"
# The whole game, screen by screen against the desktop build: the spa, free
# mode to the album, a whole match level, the level list with its video.
node "$deps/scenarios.mjs" "$native/lacquer" "$site" "$out/scenarios" \
    "$scenarios/spa_first_visit.script" "$scenarios/free_mode_design_to_album.script" \
    "$scenarios/match_whole_level.script" "$scenarios/match_video_watched.script"
