#!/usr/bin/env bash
# Runs every benchmark program of a build (bench/*_bench.cpp) and keeps
# each one's results as JSON in <build>/bench-results/, for comparing runs.
# The budgets they check are printed by the programs themselves; nothing
# here passes or fails on time. It ends with the figures held against the
# bare window (tools/bench-summary.sh).
#   tools/run-benchmarks.sh [BUILD_DIR]      BENCH_FILTER=regex limits the cases
set -euo pipefail
build="${1:-build}"
results="$build/bench-results"
mkdir -p "$results"
shopt -s nullglob
programs=("$build"/bench/*_bench)
if [ ${#programs[@]} -eq 0 ]; then
    echo "no benchmark programs in $build/bench (configure with -DLACQUER_BENCH=ON)" >&2
    exit 1
fi
for program in "${programs[@]}"; do
    [ -x "$program" ] || continue
    name="$(basename "$program")"
    echo "== $name"
    "$program" --benchmark_filter="${BENCH_FILTER:-.}" \
        --benchmark_out="$results/$name.json" --benchmark_out_format=json
done
echo "results in $results"
echo
"$(dirname "$0")/bench-summary.sh" "$results"
