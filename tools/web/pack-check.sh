#!/usr/bin/env bash
# The web pack holds every asset file the desktop game reads: plays the
# scenarios with the native build ($BUILD) under strace, lists the files it
# opened from its assets and its built sprites, and fails naming any the
# site's packed data lacks (a file left out would be drawn or heard wrongly
# on a phone only), or any a screen reads from a package the page fetches
# only after that screen's own (tools/web/packages.json).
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

python3 - "$root/assets" "$native/assets" "$site" "$root/tools/web/packages.json" "$work"/*.trace <<'PY'
import fnmatch, glob, json, os, re, sys
source, built, site = (os.path.realpath(p) for p in sys.argv[1:4])
rules = json.load(open(sys.argv[4]))
traces = sys.argv[5:]
# Where the web build packs each native folder (tools/web/web.cmake).
packed_as = {source: '/assets', built: '/built'}
def web_path(native_path):
    path = os.path.realpath(native_path)
    for native, web in packed_as.items():
        if path.startswith(native + '/') and os.path.isfile(path):
            return web + path[len(native):]
    return None
# What each data package holds, in the code that loads it: the file
# packager's listing of the one that comes with the code, then the later
# ones in the order the page fetches them.
packages = []
for code in glob.glob(os.path.join(site, '*.js')):
    text = open(code).read()
    for listing in re.findall(r'loadPackage\((\{"files":.*?\})\)', text):
        packages.insert(0, {f['filename'] for f in json.loads(listing)['files']})
    for listing in re.findall(r'lacquerLaterPackages\s*=\s*(\[.*?\]);', text):
        packages += [{f['filename'] for f in p['files']} for p in json.loads(listing)]
if not packages:
    sys.exit('pack check: no packed data listed in ' + site + '/*.js')
package_of = {f: i for i, files in reversed(list(enumerate(packages))) for f in files}
follows = [pattern.replace('assets/', '/assets/', 1).replace('sprites/', '/built/sprites/', 1)
           for p in rules['packages'] for pattern in p.get('follows', [])]
def is_screen(path):
    return path.startswith('/assets/scenes/') and not path.endswith('.prefabs.json')

opened, early = set(), []
for trace in traces:
    # A screen opens once its scene file's package is in, and the packages
    # go into the page in order: what the game reads while that screen is
    # up must be in that package or an earlier one (music waits by itself).
    allowed, screen = 0, 'the start'
    for line in open(trace):
        m = re.search(r'open(?:at)?\(.*?"([^"]+)"', line)
        path = m and web_path(m.group(1))
        if not path:
            continue
        opened.add(path)
        if path not in package_of:
            continue
        if is_screen(path) and package_of[path] > allowed:
            allowed, screen = package_of[path], path
        if package_of[path] > allowed and not any(fnmatch.fnmatch(path, f) for f in follows):
            early.append('  %s (package %d) while %s (package %d) was up, in %s' %
                         (path, package_of[path], screen, allowed, os.path.basename(trace)))
missing = sorted(opened - set(package_of))
if missing:
    print('pack check: the desktop game read these files, which the web pack lacks:')
    print('\n'.join('  ' + m for m in missing))
    sys.exit(1)
if early:
    print('pack check: the desktop game read these files before the page would have them:')
    print('\n'.join(sorted(set(early))))
    sys.exit(1)
print('pack check: the web pack holds all %d asset files the scenarios read natively, '
      'each in a package that is in before the screen that reads it' % len(opened))
PY
