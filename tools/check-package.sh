#!/usr/bin/env bash
# The Debian package as a player gets it (make deb-check): apt would install
# it with everything it depends on; it holds the launcher entry, the icons and
# the AppStream metadata where a desktop looks for them, each valid; and the
# game unpacked from it plays a scenario from where it was unpacked, with no
# environment variable pointing anywhere and nothing read from this checkout.
#   tools/check-package.sh PACKAGE.deb SCENARIO.script
set -euo pipefail
deb=$(realpath "$1")
scenario=$2
checkout=$(realpath "$(dirname "$0")/..")
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
fail() {
  echo "check-package: $*" >&2
  exit 1
}

echo "check-package: $(basename "$deb") depends on: $(dpkg-deb -f "$deb" Depends)"
for needed in libsdl2-2.0-0 libsdl2-ttf-2.0-0 libsdl2-mixer-2.0-0 libsqlite3-0 libgl1 libegl1; do
  dpkg-deb -f "$deb" Depends | grep -q "\b$needed\b" || fail "the package does not depend on $needed"
done
# As on a clean machine: apt plans the install against an empty list of
# installed packages, so it must find every library in the archive (whose
# lists a machine set up long ago, or never updated, may not hold).
if ! apt-cache show libsdl2-2.0-0 >/dev/null 2>&1; then
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
fi
: >"$root/nothing-installed"
apt-get install --simulate -o Dir::State::status="$root/nothing-installed" "$deb" >"$root/apt.log" 2>&1 || {
  cat "$root/apt.log"
  fail "apt could not install $deb on a clean machine"
}
for pulled in libsdl2-2.0-0 libsdl2-mixer-2.0-0 libgl1-mesa-dri lacquer; do
  grep -q "^Inst $pulled " "$root/apt.log" || fail "installing the package on a clean machine would not bring $pulled"
done

dpkg -x "$deb" "$root/tree"
id=org.example.lacquer
for file in usr/bin/lacquer usr/share/lacquer/scenes/build.json usr/share/lacquer/sprites/Icon.png \
  "usr/share/applications/$id.desktop" "usr/share/metainfo/$id.metainfo.xml" \
  "usr/share/icons/hicolor/scalable/apps/$id.svg"; do
  [ -f "$root/tree/$file" ] || fail "the package has no /$file"
done
for size in 16 22 24 32 48 64 128 256 512; do
  [ -f "$root/tree/usr/share/icons/hicolor/${size}x$size/apps/$id.png" ] ||
    fail "the package has no ${size}x$size icon"
done
desktop-file-validate "$root/tree/usr/share/applications/$id.desktop"
appstreamcli validate --no-net --explain "$root/tree/usr/share/metainfo/$id.metainfo.xml"

# The scenario is copied in, so that any file of the checkout that the game
# opens shows that it looked back at the build.
cp "$scenario" "$root/scenario.script"
cd "$root"
status=0
env -u LACQUER_ASSETS -u LACQUER_BUILT_ASSETS strace -f -qq -e trace=%file -o "$root/files.log" \
  tree/usr/bin/lacquer --headless --data-dir "$root/data" --screenshot-dir "$root/album" --seed 7 \
  --script scenario.script >"$root/run.log" 2>&1 || status=$?
cat "$root/run.log"
[ "$status" -eq 0 ] || fail "the installed game failed $(basename "$scenario") (exit $status)"
if grep -q "^assets: " "$root/run.log"; then fail "the installed game missed some of its data"; fi
if grep -qF "\"$checkout/" "$root/files.log"; then
  grep -F "\"$checkout/" "$root/files.log" | head -5
  fail "the installed game looked into the checkout $checkout"
fi
echo "check-package: the installed game played $(basename "$scenario") from its own folder"
