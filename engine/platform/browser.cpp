#include "engine/platform/browser.h"

namespace lq {

bool Browser::open(const std::string& url) {
    bool web = url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
    bool clean = url.find_first_of(" \t\r\n\"'`") == std::string::npos;
    if (!web || !clean) return false;
    opened_.push_back(url);
    open_url(url);
    return true;
}

}  // namespace lq
