#!/usr/bin/env bash
# Plays one scenario script headless with a data folder of its own.
set -u
game=$1; script=$2
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
"$game" --headless --data-dir "$data" --screenshot-dir "$data/album" --seed 7 --script "$script"
