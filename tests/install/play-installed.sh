#!/usr/bin/env bash
# cmake --install into a scratch prefix, then the installed game plays a
# scenario with no asset variable set, from a folder of its own. Taking a
# scene out of the installed copy must then stop it: proof that it read the
# installed data, not the build's that it was made from.
#   play-installed.sh BUILD_DIR SCENARIO.script
set -euo pipefail
build=$1
scenario=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
cd "$prefix"
play() {
  env -u LACQUER_ASSETS -u LACQUER_BUILT_ASSETS bin/lacquer --headless --data-dir "$prefix/data" \
    --screenshot-dir "$prefix/album" --seed 7 --script "$scenario"
}
play
rm share/lacquer/scenes/title.json
if play >"$prefix/without-title.log" 2>&1; then
  echo "the installed game played on without its own title screen: it read the build's data"
  exit 1
fi
echo "the installed game plays from $prefix alone"
