#!/usr/bin/env bash
# Unpacks the Debian source packages of the libraries the web build links
# (SDL2, SDL2_mixer, SDL2_ttf, FreeType, SQLite) into $1, from the system's
# own package sources. The machine's apt configuration is only read: the
# source twins of its entries are written to a sources list of our own,
# beside $1 in build-web/apt/, with its own package lists, so a machine whose
# sources list only binaries is left as it was.
set -euo pipefail
dest="$1"
apt_dir="$(dirname "$dest")/apt"
packages=(libsdl2 libsdl2-mixer libsdl2-ttf freetype sqlite3)

command -v dpkg-source >/dev/null || {
    echo "web: dpkg-dev is missing (tools/web/build.sh installs it)"
    exit 1
}

mkdir -p "$apt_dir/sources.list.d" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
# Every apt call below sees only our sources and keeps its state in apt_dir;
# the keyrings the entries name are the system's. Downloads run as the
# caller, so the private folders need no sandbox user.
apt_opts=(
    -o Dir::Etc::SourceList="$apt_dir/sources.list"
    -o Dir::Etc::SourceParts="$apt_dir/sources.list.d"
    -o Dir::State::Lists="$apt_dir/lists"
    -o Dir::Cache="$apt_dir/cache"
    -o Dir::Cache::pkgcache= -o Dir::Cache::srcpkgcache=
    -o APT::Sandbox::User="$(id -un)"
)

# deb822 stanzas (*.sources) and one-line entries (*.list), each kept in its
# own format, every enabled binary entry gaining its source twin.
python3 - "$apt_dir" <<'PY'
import glob, os, re, sys
out = sys.argv[1]
stanzas, lines = [], []
for path in sorted(glob.glob('/etc/apt/sources.list.d/*.sources')):
    for stanza in open(path).read().split('\n\n'):
        body = [l for l in stanza.splitlines() if l.strip() and not l.startswith('#')]
        fields = {k.strip(): v.strip() for k, v in (l.split(':', 1) for l in body if ':' in l and not l[0].isspace())}
        if 'deb' in fields.get('Types', '').split() and fields.get('Enabled', 'yes') != 'no':
            stanzas.append('\n'.join('Types: deb-src' if l.startswith('Types:') else l for l in body))
for path in glob.glob('/etc/apt/sources.list') + sorted(glob.glob('/etc/apt/sources.list.d/*.list')):
    for line in open(path):
        if re.match(r'\s*deb\s', line):
            lines.append(re.sub(r'^\s*deb\s', 'deb-src ', line).rstrip())
def write(path, text):
    if not os.path.exists(path) or open(path).read() != text:
        open(path, 'w').write(text)
write(os.path.join(out, 'sources.list.d', 'web-src.sources'), '\n\n'.join(stanzas) + '\n' if stanzas else '')
write(os.path.join(out, 'sources.list'), '\n'.join(lines) + '\n' if lines else '')
PY

have_sources() { apt-get "${apt_opts[@]}" source --print-uris -qq libsdl2 >/dev/null 2>&1; }
if ! have_sources; then
    echo "web: reading the source package lists into $apt_dir"
    apt-get "${apt_opts[@]}" update -qq
fi

mkdir -p "$dest"
cd "$dest"
for p in "${packages[@]}"; do
    if ! ls -d "$p"-*/ >/dev/null 2>&1 && ! ls -d "${p#lib}"-*/ >/dev/null 2>&1; then
        apt-get "${apt_opts[@]}" source -qq "$p" >/dev/null
    fi
done
ls -d */
