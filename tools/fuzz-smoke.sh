#!/usr/bin/env bash
# A short libFuzzer run of what reads files from outside, each target
# playing what it loads: scene files (a second of the scene they build,
# pointer and all), automation scripts (played against the game), the
# store file with its -wal log, the settings, the advertising catalogue
# (its first video played), the sprite table, sprite pictures, sounds and
# fonts. The targets are those of clang's sanitizer build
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
seconds="${FUZZ_SECONDS:-300}"

rm -rf "$out"
targets=(scene_file script store settings house_catalogue sprite_table picture sound font)
pids=()
for target in "${targets[@]}"; do
    [ -x "$build/fuzz/${target}_fuzz" ] || { echo "fuzz: no $build/fuzz/${target}_fuzz (a clang sanitizer build makes it)"; exit 1; }
    mkdir -p "$out/corpus/$target"
done

find "$root/assets/scenes" "$root/tests/fixtures" -name '*.json' -exec cp {} "$out/corpus/scene_file/" \; 2>/dev/null || true
find "$root/tests/scenarios" -name '*.script' -exec cp {} "$out/corpus/script/" \; 2>/dev/null || true
printf 'wait 0.5\ntap Star_Panel/3/0\nset-store k string a b\nexpect-pos A * 1 0.1\n' >"$out/corpus/script/seed.script"
cp "$root/assets/settings.json" "$out/corpus/settings/"
cp "$root/assets/ads/house.json" "$out/corpus/house_catalogue/"
cp "$root/assets/art/sprites.json" "$out/corpus/sprite_table/"
cp "$root/tests/fixtures/sounds/"* "$root/assets/sounds/Down_Sound.wav" "$out/corpus/sound/"
cp "$root/assets/fonts/LeckerliOne-Regular.ttf" "$out/corpus/font/"
# Small sprites, from the build that made them: a picture's seed need not be
# large to reach every chunk.
sprites_from=$(sed -n 's/^LACQUER_SPRITES_FROM:PATH=//p' "$build/CMakeCache.txt")
# (Read whole before taking eight: head closing the pipe early would fail the
# script under pipefail.)
mapfile -t small_sprites < <(find "${sprites_from:-$build}/assets/sprites" -name '*.png' -size -3k | sort)
cp -t "$out/corpus/picture/" "${small_sprites[@]:0:8}"
# A store as the game writes it, one value of each kind, in WAL mode and
# not; one with the -wal of a commit that was never folded in (as a killed
# run leaves it). An input is the main file's length (4 bytes, little
# endian), the main file, then the -wal.
python3 - "$out/corpus/store" <<'PY'
import os, shutil, sqlite3, struct, sys, tempfile
def store(path, wal):
    db = sqlite3.connect(path)
    if wal:
        db.execute("PRAGMA journal_mode=WAL")
    db.execute("CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)")
    db.executemany("INSERT INTO kv VALUES(?, ?, ?)",
                   [("consent", 0, 1), ("wide", 0, 2**32 + 1), ("volume", 1, 0.5), ("nail", 2, "red")])
    db.commit()
    return db
def seed(name, main, log=b""):
    with open(f"{sys.argv[1]}/{name}", "wb") as out:
        out.write(struct.pack("<I", len(main)) + main + log)
work = tempfile.mkdtemp()
for name, wal in (("wal", True), ("rollback", False)):
    path = f"{work}/{name}.sqlite3"
    db = store(path, wal)
    db.execute("PRAGMA journal_mode=DELETE")
    db.close()
    seed(name, open(path, "rb").read())
path = f"{work}/left.sqlite3"
db = store(path, True)
db.execute("PRAGMA wal_checkpoint(TRUNCATE)")
db.execute("PRAGMA wal_autocheckpoint=0")
db.execute("INSERT OR REPLACE INTO kv VALUES('stars', 0, 30)")
db.commit()
seed("left-log", open(path, "rb").read(), open(path + "-wal", "rb").read())
db.close()
shutil.rmtree(work)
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
