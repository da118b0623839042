#pragma once
// The spread of one figure over a benchmark's runs, as counters `name_min`,
// `name_med` and `name_max`: a shared machine moves single runs, so the
// benchmarks that start the game print all three.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

namespace bench {

inline void add_spread(benchmark::State& state, const std::string& name,
                       std::vector<double> values) {
    if (values.empty()) return;
    std::sort(values.begin(), values.end());
    state.counters[name + "_min"] = values.front();
    state.counters[name + "_med"] = values[values.size() / 2];
    state.counters[name + "_max"] = values.back();
}

}  // namespace bench
