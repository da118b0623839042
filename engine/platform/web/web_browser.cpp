/*
 * Sends packed pages to the site's own copies and other links out as they are.
 */
#include "engine/platform/web/web_browser.h"

extern "C" void lacquer_open_in_new_tab(const char* url);  // library.js

namespace lq {

void WebBrowser::open_url(const std::string& url) {
    // file:///assets/web/rate.html is the site's web/rate.html.
    const std::string packed = "file://" + asset_dir_ + "/";
    // The closing slash keeps a sibling folder from matching and leaves a relative address.
    if (url.rfind(packed, 0) == 0) {
        lacquer_open_in_new_tab(url.substr(packed.size()).c_str());
        return;
    }
    lacquer_open_in_new_tab(url.c_str());
}

}  // namespace lq
