#!/usr/bin/env bash
# The figures the game is held to, each against the bare SDL window of the
# same run, as min / median / max, from the JSON that run-benchmarks.sh
# keeps: what a run of `make bench` ends with. A program that did not run
# (no display, filtered out) leaves its rows out.
#   tools/bench-summary.sh [RESULTS_DIR]
set -euo pipefail
results="${1:-build/bench-results}"

# row NAME FILE BENCHMARK COUNTER UNIT GOAL
row() {
    local file="$results/$2.json"
    [ -f "$file" ] || return 0
    jq -r --arg name "$1" --arg bench "$3" --arg c "$4" --arg unit "$5" --arg goal "$6" '
        .benchmarks[] | select((.name == $bench or (.name | startswith($bench + "/"))) and has($c + "_med")) |
        "\($name)|\(.[$c + "_min"] * 100 | round / 100) / \(.[$c + "_med"] * 100 | round / 100) / \(.[$c + "_max"] * 100 | round / 100) \($unit)|\($goal)"' "$file"
}

{
    echo "measure|min / median / max|goal"
    row "idle main menu, CPU" idle_cpu_bench BM_IdleMainMenu x_bare "x bare" "<= 1.5 x"
    row "idle mode selection, CPU" idle_cpu_bench BM_IdleModeSelection x_bare "x bare" "<= 2 x"
    row "peak memory, a whole match level" play_memory_bench BM_PlayedMemory/0 MiB_over_bare "MiB over bare" "<= 45"
    row "peak memory, a whole free-mode design" play_memory_bench BM_PlayedMemory/1 MiB_over_bare "MiB over bare" "<= 45"
    row "peak memory, level list" screen_memory_bench BM_ScreenMemory/6 MiB_over_bare "MiB over bare" "<= 40"
    row "start to first presented frame" screen_memory_bench BM_FirstFrame x_bare "x bare" "<= 1.15 x"
} | column -t -s '|'
