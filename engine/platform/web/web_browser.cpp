#include "engine/platform/web/web_browser.h"

extern "C" void lacquer_open_in_new_tab(const char* url);  // library.js

namespace lq {

void WebBrowser::open_url(const std::string& url) {
    lacquer_open_in_new_tab(url.c_str());
}

}  // namespace lq
