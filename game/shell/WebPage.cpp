#include "game/shell/WebPage.h"

#include <filesystem>

#include "engine/platform/browser.h"
#include "engine/ui/string_table.h"
#include "game/shell/LanguageSetting.h"

namespace {

constexpr std::string_view kFileScheme = "file://";

int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// The path of a file:// address, its %XX bytes decoded; "" for a bad one.
std::string path_of(std::string_view url) {
    std::string path;
    for (std::size_t i = kFileScheme.size(); i < url.size(); ++i) {
        if (url[i] != '%') {
            path += url[i];
            continue;
        }
        // For %20 this gives 2 * 16 + 0 = 32, a space. Both digits must lie inside the address, so
        // a cut-off "%2" at the end gives "" instead of reading past it.
        const int high = i + 2 < url.size() ? hex_digit(url[i + 1]) : -1;
        const int low = high >= 0 ? hex_digit(url[i + 2]) : -1;
        if (low < 0) return {};
        path += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return path;
}

}  // namespace

std::string page_in_language(const std::string& url, const std::string& language) {
    constexpr std::string_view kPage = ".html";
    if (language.empty() || language == lq::StringTable::kFallback ||
        !url.starts_with(kFileScheme) || !url.ends_with(kPage))
        return url;
    const std::string path = path_of(url);
    if (path.empty()) return url;
    // The decoded path still ends in the full .html: a % reaching into that ending would fail on
    // the dot and give an empty path above.
    const std::string translated =
        path.substr(0, path.size() - kPage.size()) + "." + language + std::string(kPage);
    // With an error code the check does not throw; a failure counts as no file.
    std::error_code ec;
    return std::filesystem::is_regular_file(translated, ec) ? lq::file_url(translated) : url;
}

void open_web_page(const SceneLookup& scene, const std::string& url) {
    lq::Browser* browser = scene.engine().service<lq::Browser>();
    if (!browser) {
        scene.log("no browser to open \"" + url + "\"");
        return;
    }
    const std::string page = page_in_language(url, current_language(scene.engine()));
    if (!browser->open(page)) scene.log("not a web address: \"" + page + "\"");
}
