#!/usr/bin/env bash
# A short libFuzzer run of the two parsers that read files from outside:
# scene files and automation scripts. Builds with clang's fuzzer and
# AddressSanitizer into build-fuzz/, seeds from the repository's own scenes
# and scripts, and fails on the first crash, leak or broken invariant.
#   FUZZ_RUNS (default 20000) inputs per target; FUZZ_SECONDS caps each run.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="$root/build-fuzz"
runs="${FUZZ_RUNS:-20000}"
seconds="${FUZZ_SECONDS:-600}"
jobs="$(nproc)"

LACQUER_EXTRA_PACKAGES="clang libclang-rt-14-dev" "$root/tools/install-deps.sh"
cxx="$(command -v clang++ || command -v clang++-14)"

rm -rf "$out"
mkdir -p "$out/obj" "$out/corpus/scene_file" "$out/corpus/script"

flags=(-std=c++20 -O1 -g -fno-omit-frame-pointer -fsanitize=address
       -I"$root" -isystem /usr/include/stb
       -DLACQUER_ASSET_DIR="\"$root/assets\"" -DLACQUER_BUILT_ASSET_DIR="\"$root/build/assets\"")
read -r -a sdl_cflags <<<"$(pkg-config --cflags sdl2 SDL2_mixer SDL2_ttf)"
read -r -a libs <<<"$(pkg-config --libs sdl2 SDL2_mixer SDL2_ttf) -lsqlite3"

# Everything the scene loader can meet: the engine and the game's scripts
# (their registrations are static initialisers, so objects, not archives).
mapfile -t sources < <(cd "$root" && find engine game -name '*.cpp' ! -path game/main.cpp | sort)
export cxx out root
printf '%s\n' "${sources[@]}" | xargs -P "$jobs" -I{} sh -c \
    'o="$out/obj/$(echo "{}" | tr / _).o"; "$cxx" "$@" -fsanitize=fuzzer-no-link -c "$root/{}" -o "$o"' \
    sh "${flags[@]}" "${sdl_cflags[@]}"

"$cxx" "${flags[@]}" -fsanitize=fuzzer "$root/fuzz/scene_file_fuzz.cpp" "$out"/obj/*.o "${libs[@]}" \
    -o "$out/scene_file_fuzz"
"$cxx" "${flags[@]}" -fsanitize=fuzzer "$root/fuzz/script_fuzz.cpp" "$out/obj/engine_automation_script.cpp.o" \
    -o "$out/script_fuzz"

find "$root/assets/scenes" "$root/tests/fixtures" -name '*.json' -exec cp {} "$out/corpus/scene_file/" \; 2>/dev/null || true
find "$root/tests/scenarios" -name '*.script' -exec cp {} "$out/corpus/script/" \; 2>/dev/null || true
printf 'wait 0.5\ntap Star_Panel/3/0\nset-store k string a b\nexpect-pos A * 1 0.1\n' >"$out/corpus/script/seed.script"

for target in scene_file script; do
    echo "fuzzing $target: $runs runs"
    "$out/${target}_fuzz" -runs="$runs" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -artifact_prefix="$out/${target}-" "$out/corpus/$target"
done
