#include "game/shell/WebPage.h"

#include "engine/platform/browser.h"

void open_web_page(lq::Engine& engine, std::string_view script, const std::string& url) {
    lq::Browser* browser = engine.service<lq::Browser>();
    if (!browser) {
        engine.log.line(std::string(script) + ": no browser to open \"" + url + "\"");
        return;
    }
    if (!browser->open(url))
        engine.log.line(std::string(script) + ": not a web address: \"" + url + "\"");
}
