#!/usr/bin/env bash
# A short libFuzzer run of what reads files from outside: scene files (and
# a few frames of the scene they build), automation scripts, the store file
# and the settings. The targets are those of clang's sanitizer build
# (AddressSanitizer and UBSan, `make sanitize`), given as BUILD; corpora
# and findings go to build-fuzz/. Seeds from the repository's own files,
# and fails on the first crash, leak, sanitizer report or broken invariant.
# Inputs go up to 1 MB, so that nesting deep enough to matter is reachable.
#   tools/fuzz-smoke.sh BUILD
#   FUZZ_RUNS (default 20000) inputs per target; FUZZ_SECONDS caps each run.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$1"
out="$root/build-fuzz"
runs="${FUZZ_RUNS:-20000}"
seconds="${FUZZ_SECONDS:-600}"

rm -rf "$out"
targets=(scene_file script store settings)
pids=()
for target in "${targets[@]}"; do
    [ -x "$build/fuzz/${target}_fuzz" ] || { echo "fuzz: no $build/fuzz/${target}_fuzz (a clang sanitizer build makes it)"; exit 1; }
    mkdir -p "$out/corpus/$target"
done

find "$root/assets/scenes" "$root/tests/fixtures" -name '*.json' -exec cp {} "$out/corpus/scene_file/" \; 2>/dev/null || true
find "$root/tests/scenarios" -name '*.script' -exec cp {} "$out/corpus/script/" \; 2>/dev/null || true
printf 'wait 0.5\ntap Star_Panel/3/0\nset-store k string a b\nexpect-pos A * 1 0.1\n' >"$out/corpus/script/seed.script"
cp "$root/assets/settings.json" "$out/corpus/settings/"
# A store as the game writes it, one value of each kind, in WAL mode and not.
python3 - "$out/corpus/store" <<'PY'
import sqlite3, sys
for name, wal in (("wal.sqlite3", True), ("rollback.sqlite3", False)):
    db = sqlite3.connect(f"{sys.argv[1]}/{name}")
    if wal:
        db.execute("PRAGMA journal_mode=WAL")
    db.execute("CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)")
    db.executemany("INSERT INTO kv VALUES(?, ?, ?)",
                   [("consent", 0, 1), ("wide", 0, 2**32 + 1), ("volume", 1, 0.5), ("nail", 2, "red")])
    db.commit()
    db.execute("PRAGMA journal_mode=DELETE")
    db.close()
PY

# The targets fuzz side by side, each in one process; a failing one's
# output is shown whole, the others' last line.
for target in "${targets[@]}"; do
    echo "fuzzing $target: $runs runs"
    "$build/fuzz/${target}_fuzz" -runs="$runs" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -max_len=1048576 \
        -artifact_prefix="$out/${target}-" "$out/corpus/$target" >"$out/$target.log" 2>&1 &
    pids+=("$!")
done
failed=0
for i in "${!targets[@]}"; do
    target=${targets[$i]}
    if wait "${pids[$i]}"; then
        echo "fuzz $target: $(grep -E '^#[0-9]+' "$out/$target.log" | tail -n 1)"
    else
        cat "$out/$target.log"
        echo "fuzz $target FAILED (its log: $out/$target.log)"
        failed=1
    fi
done
exit "$failed"
