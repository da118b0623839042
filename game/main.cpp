// lacquer: the game. Everything but the command line lives in the App.
#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/startup_trace.h"
#include "engine/platform/app.h"
#include "engine/platform/options.h"

int main(int argc, char** argv) {
    lq::startup_mark("main");
    // argv + 1 skips the program name, so only the arguments are parsed.
    lq::ParsedOptions parsed = lq::parse_options(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "lacquer: %s\n\n%s", parsed.error.c_str(), lq::usage_text().c_str());
        return 2;
    }
    if (parsed.options.help) {
        std::fputs(lq::usage_text().c_str(), stdout);
        return 0;
    }
    int code = 0;
    {
        // The inner block destroys the App before the "closed" mark, so the span from "closing" to
        // "closed" measures its teardown.
        lq::App app(parsed.options);
        code = app.run();
        lq::startup_mark("closing");
    }
    lq::startup_mark("closed");
    return code;
}
