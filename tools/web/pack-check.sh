#!/usr/bin/env bash
# The web pack holds every asset file the desktop game reads: plays the
# scenarios with the native build ($BUILD) under strace, lists the files it
# opened from its assets and its built sprites, and fails naming any the
# site's packed data lacks (a file left out would be drawn or heard wrongly
# on a phone only).
#   pack-check.sh NATIVE_BUILD SITE_DIR
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
native="$1" site="$2"
game="$native/lacquer"
[ -x "$game" ] || { echo "pack check: no native game at $game"; exit 1; }
command -v strace >/dev/null || LACQUER_EXTRA_PACKAGES="strace" "$root/tools/install-deps.sh"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
for script in "$root"/tests/scenarios/*.script; do
    extra=()
    first=$(head -n 1 "$script")
    [[ $first == '#! '* ]] && read -r -a extra <<<"${first#\#! }"
    name="$(basename "$script" .script)"
    mkdir -p "$work/$name"
    strace -qq -f -e trace=open,openat -e status=successful -o "$work/$name.trace" \
        "$game" --headless --data-dir "$work/$name" --screenshot-dir "$work/$name/album" --seed 7 \
        "${extra[@]}" --script "$script" >/dev/null 2>"$work/$name.err" ||
        { echo "pack check: the scenario $name failed natively:"; cat "$work/$name.err"; exit 1; }
done

python3 - "$root/assets" "$native/assets" "$site" "$work"/*.trace <<'PY'
import glob, json, os, re, sys
source, built, site = (os.path.realpath(p) for p in sys.argv[1:4])
# Where the web build packs each native folder (tools/web/web.cmake).
packed_as = {source: '/assets', built: '/built'}
opened = set()
for trace in sys.argv[4:]:
    for line in open(trace):
        m = re.search(r'open(?:at)?\(.*?"([^"]+)"', line)
        if not m:
            continue
        path = os.path.realpath(m.group(1))
        for native, web in packed_as.items():
            if path.startswith(native + '/') and os.path.isfile(path):
                opened.add(web + path[len(native):])
# The file packager's list of what each data package holds, in the code
# that loads it.
packed = set()
for code in glob.glob(os.path.join(site, '*.js')):
    for listing in re.findall(r'loadPackage\((\{"files":.*?\})\)', open(code).read()):
        packed.update(f['filename'] for f in json.loads(listing)['files'])
if not packed:
    sys.exit('pack check: no packed data listed in ' + site + '/*.js')
missing = sorted(opened - packed)
if missing:
    print('pack check: the desktop game read these files, which the web pack lacks:')
    print('\n'.join('  ' + m for m in missing))
    sys.exit(1)
print('pack check: the web pack holds all %d asset files the scenarios read natively' % len(opened))
PY
