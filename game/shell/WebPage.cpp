/*
 * Hands the url to the browser service; a missing service or a refused address ends in a log line.
 */
#include "game/shell/WebPage.h"

#include "engine/platform/browser.h"

void open_web_page(const SceneLookup& scene, const std::string& url) {
    lq::Browser* browser = scene.engine().service<lq::Browser>();
    if (!browser) {
        scene.log("no browser to open \"" + url + "\"");
        return;
    }
    if (!browser->open(url)) scene.log("not a web address: \"" + url + "\"");
}
