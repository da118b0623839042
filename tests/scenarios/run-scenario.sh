#!/usr/bin/env bash
# Plays one scenario script headless with a data folder of its own. A first
# line "#! ARGS" gives extra command-line arguments (such as --scene 5).
set -u
game=$1; script=$2
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
extra=()
first=$(head -n 1 "$script")
if [[ $first == '#! '* ]]; then
  read -r -a extra <<<"${first#\#! }"
fi
"$game" --headless --data-dir "$data" --screenshot-dir "$data/album" --seed 7 "${extra[@]}" --script "$script"
