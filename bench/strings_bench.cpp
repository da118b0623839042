// What speaking the player's language costs: reading the three string
// tables when the game starts, and looking up the words of every keyed text
// of a screen each frame, against the same texts with their English fixed
// in them (as every text was before the tables), in the same run.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "bench/spread.h"
#include "engine/assets/asset_library.h"
#include "engine/assets/scene_file.h"
#include "engine/runtime/engine.h"
#include "engine/ui/string_table.h"
#include "engine/ui/text.h"

namespace {

const std::string kAssets = LACQUER_ASSET_DIR;

void BM_ReadStringTables(benchmark::State& state) {
    std::vector<double> us;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        lq::StringTable tables;
        std::string error;
        benchmark::DoNotOptimize(tables.load(kAssets + "/strings", error));
        us.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
                .count());
    }
    bench::add_spread(state, "us", us);
}
BENCHMARK(BM_ReadStringTables)->Unit(benchmark::kMicrosecond);

// /0: the menu's texts with their keys, in German; /1: the same texts with
// their keys cleared, the English fixed in them.
void BM_MenuTextsWorded(benchmark::State& state) {
    lq::Engine engine;
    engine.log.set_echo(false);
    lq::AssetLibrary assets(kAssets, LACQUER_BUILT_ASSET_DIR, engine.log);
    engine.provide<lq::AssetLibrary>(&assets);
    lq::StringTable tables;
    std::string error;
    tables.load(kAssets + "/strings", error);
    tables.set_language("de");
    engine.provide<lq::StringTable>(&tables);
    auto loaded = lq::load_scene_file(kAssets + "/scenes/menu.json", 2, engine);
    std::vector<lq::Text*> texts;
    loaded.scene->for_each([&](lq::Object& o) {
        if (auto* text = o.get<lq::Text>()) texts.push_back(text);
    });
    engine.open_scene(std::move(loaded.scene));
    if (state.range(0) == 1)
        for (lq::Text* text : texts) text->key.clear();
    std::vector<double> ns;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        for (lq::Text* text : texts) benchmark::DoNotOptimize(text->shown().size());
        ns.push_back(
            std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start)
                .count());
    }
    state.counters["texts"] = static_cast<double>(texts.size());
    bench::add_spread(state, "ns_a_frame", ns);
}
BENCHMARK(BM_MenuTextsWorded)->Arg(0)->Arg(1);

}  // namespace

BENCHMARK_MAIN();
