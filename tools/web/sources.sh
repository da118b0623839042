#!/usr/bin/env bash
# Unpacks the Debian source packages of the libraries the web build links
# (SDL2, SDL2_mixer, SDL2_ttf, FreeType, SQLite) into $1, from the system's
# own package sources. A machine whose sources list only binaries gets the
# matching source entries beside them, in a file of its own.
set -euo pipefail
dest="$1"
packages=(libsdl2 libsdl2-mixer libsdl2-ttf freetype sqlite3)

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)

have_sources() { apt-get source --print-uris -qq libsdl2 >/dev/null 2>&1; }

if ! have_sources; then
    echo "web: enabling the source entries of the system's package sources"
    # deb822 stanzas (*.sources) and one-line entries (*.list), each kept in
    # its own format, every binary entry gaining its source twin.
    python3 - "${sudo_cmd[@]}" <<'PY'
import glob, re, subprocess, sys
sudo = sys.argv[1:]
stanzas, lines = [], []
for path in sorted(glob.glob('/etc/apt/sources.list.d/*.sources')):
    if 'lacquer-web-src' in path:
        continue
    for stanza in open(path).read().split('\n\n'):
        body = [l for l in stanza.splitlines() if l.strip() and not l.startswith('#')]
        fields = {k.strip(): v.strip() for k, v in (l.split(':', 1) for l in body if ':' in l and not l[0].isspace())}
        if 'deb' in fields.get('Types', '').split() and fields.get('Enabled', 'yes') != 'no':
            stanzas.append('\n'.join('Types: deb-src' if l.startswith('Types:') else l for l in body))
for path in glob.glob('/etc/apt/sources.list') + sorted(glob.glob('/etc/apt/sources.list.d/*.list')):
    for line in open(path):
        if re.match(r'\s*deb\s', line) and 'lacquer-web-src' not in path:
            lines.append(re.sub(r'^\s*deb\s', 'deb-src ', line).rstrip())
def write(name, text):
    subprocess.run(sudo + ['tee', '/etc/apt/sources.list.d/' + name], input=text.encode(),
                   stdout=subprocess.DEVNULL, check=True)
if stanzas:
    write('lacquer-web-src.sources', '\n\n'.join(stanzas) + '\n')
if lines:
    write('lacquer-web-src.list', '\n'.join(lines) + '\n')
PY
    "${sudo_cmd[@]}" apt-get update -qq
fi
command -v dpkg-source >/dev/null || {
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends dpkg-dev
}

mkdir -p "$dest"
cd "$dest"
for p in "${packages[@]}"; do
    if ! ls -d "$p"-*/ >/dev/null 2>&1 && ! ls -d "${p#lib}"-*/ >/dev/null 2>&1; then
        apt-get source -qq "$p" >/dev/null
    fi
done
ls -d */
