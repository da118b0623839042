/*
 * Prints marks as wall-clock time since one shared origin, fixed at the first mark. Wall-clock
 * time is needed because the origin may come from another process.
 */
#include "engine/core/startup_trace.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace lq {
namespace {

using Clock = std::chrono::system_clock;

struct Trace {
    bool on = false;
    Clock::time_point origin;

    Trace() {
        const char* start = std::getenv("LACQUER_TRACE_STARTUP");
        on = start != nullptr;
        origin = Clock::now();
        if (!on) return;
        char* end = nullptr;
        long long ns = std::strtoll(start, &end, 10);
        // Text without a leading number leaves end at start; then, or for zero and below, the
        // origin stays the current time.
        if (end != start && ns > 0)
            origin = Clock::time_point(
                std::chrono::duration_cast<Clock::duration>(std::chrono::nanoseconds(ns)));
    }
};

const Trace& trace() {
    // Initialised once even when several threads mark first together.
    static const Trace t;
    return t;
}

}  // namespace

void startup_mark(const char* what, const char* name) {
    const Trace& t = trace();
    if (!t.on) return;
    double ms = std::chrono::duration<double, std::milli>(Clock::now() - t.origin).count();
    std::fprintf(stderr, "startup: %7.1f ms %s%s%s\n", ms, what, name[0] ? " " : "", name);
}

void startup_mark(const char* what) {
    startup_mark(what, "");
}

}  // namespace lq
