#include "engine/platform/browser.h"

namespace lq {

namespace {
bool starts_with(const std::string& s, const char* prefix) {
    return s.rfind(prefix, 0) == 0;
}

// Bytes that stand for themselves in a path of an address; the locale's
// idea of a letter plays no part.
bool plain(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '/' ||
           c == '-' || c == '.' || c == '_' || c == '~';
}
}  // namespace

bool Browser::open(const std::string& url) {
    bool web = starts_with(url, "https://") || starts_with(url, "http://");
    bool page = starts_with(url, "file:///");
    bool clean = url.find_first_of(" \t\r\n\"'`") == std::string::npos;
    if (!(web || page) || !clean) return false;
    opened_.push_back(url);
    open_url(url);
    return true;
}

std::string file_url(const std::string& absolute_path) {
    static const char* kHex = "0123456789ABCDEF";
    std::string url = "file://";
    for (unsigned char c : absolute_path) {
        if (plain(c)) {
            url += static_cast<char>(c);
        } else {
            url += '%';
            url += kHex[c >> 4];
            url += kHex[c & 15];
        }
    }
    return url;
}

}  // namespace lq
