#!/usr/bin/env bash
# Random input over every screen: the launch (a first run and a later one,
# through to the mode selection and wherever the taps lead) and each screen
# of the build table opened by its index, each played headless with a
# seeded stream of presses, drags and releases. (The back key is left out:
# a script's `back` fails on a screen without one.) Fails on a
# crash, a hang or a sanitizer report, naming the run and its seed, so the
# same stream replays with RANDOM_INPUT_SEED.
#   tools/random-input.sh GAME [EVENTS]   EVENTS across all runs (default 20000)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
game=$1
events=${2:-20000}
seed=${RANDOM_INPUT_SEED:-1}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Build indices with a screen ("null" keeps an index free).
mapfile -t indices < <(python3 -c '
import json, sys
table = json.load(open(sys.argv[1]))["scenes"]
print("\n".join(str(i) for i, s in enumerate(table) if s))' "$root/assets/scenes/build.json")
runs=("first-launch" "later-launch")
# The launch covers index 0.
for i in "${indices[@]}"; do if [ "$i" -ne 0 ]; then runs+=("scene-$i"); fi; done
per_run=$(((events + ${#runs[@]} - 1) / ${#runs[@]}))

# The stream: one event per line, and a few frames between them so that
# taps become taps and drags cross frames. The view is 6 units tall at 16:9;
# points go a little past its edges.
make_script() {  # name seed prelude
    python3 - "$per_run" "$2" "$3" <<'PY'
import random, sys
count, seed, prelude = int(sys.argv[1]), int(sys.argv[2]), sys.argv[3]
r = random.Random(seed)
point = lambda: f"{r.uniform(-6, 6):.2f} {r.uniform(-3.4, 3.4):.2f}"
print(prelude.replace(";", "\n"))
down = False
for _ in range(count):
    roll = r.random()
    if not down and roll < 0.6:
        print(f"down {point()}"); down = True
    elif down and roll < 0.75:
        print(f"move {point()} {r.randint(1, 8)}")
    elif down:
        print("up"); down = False
    else:
        print(f"move {point()}")
    print(f"frames {r.choice([1, 1, 2, 3, 10, 30])}")
PY
}

# One run: its status goes to a file, so that runs can go side by side.
play() {  # run n
    local run=$1 n=$2
    local data="$work/$run"
    mkdir -p "$data"
    local args=(--headless --data-dir "$data" --screenshot-dir "$data/album" --seed "$((seed + n))")
    local prelude="log $run"
    case $run in
        later-launch) prelude="set-store consent int 1;set-store First int 1;log $run" ;;
        scene-*) args+=(--scene "${run#scene-}") ;;
    esac
    make_script "$run" "$((seed * 1000 + n))" "$prelude" >"$work/$run.script"
    local status=0
    timeout 600 "$game" "${args[@]}" --script "$work/$run.script" >"$work/$run.out" 2>"$work/$run.err" || status=$?
    echo "$status" >"$work/$run.status"
}

# Each run is one thread of work; as many go at once as there are cores.
jobs=$(nproc)
n=0
for run in "${runs[@]}"; do
    n=$((n + 1))
    while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done
    play "$run" "$n" &
done
wait

failed=0
for run in "${runs[@]}"; do
    status=$(cat "$work/$run.status" 2>/dev/null || echo "no status")
    if [ "$status" != 0 ] || grep -q "runtime error\|Sanitizer" "$work/$run.err"; then
        echo "random-input: $run (seed $seed) failed with status $status" >&2
        [ "$status" = 124 ] && echo "random-input: $run hung (no end within 600 s)" >&2
        tail -n 40 "$work/$run.err" >&2
        failed=1
    else
        echo "random-input: $run: $per_run events, fine"
    fi
done
exit "$failed"
