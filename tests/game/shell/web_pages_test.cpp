// The game's own web pages (privacy policy, rate, more games) open from the
// asset folder in the player's browser: every picture, font and style sheet
// they name must be there, by a path relative to the page.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "engine/platform/browser.h"
#include "engine/ui/string_table.h"
#include "game/shell/WebPage.h"

namespace {
namespace fs = std::filesystem;

// Reads the bytes as they are, without line-end translation. A file that cannot be opened gives an
// empty string and not an exception, so a search in it simply finds nothing.
std::string read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(WebPages, EveryFileAPageNamesIsShipped) {
    const fs::path web = fs::path(LACQUER_ASSET_DIR) / "web";
    // The first group catches src and href, the second a double-quoted url(...) in a style sheet.
    // A reference with a # in it does not match at all, so links to a place within a page are left
    // out.
    const std::regex reference(R"re((?:src|href)="([^"#]+)"|url\("([^"]+)"\))re");
    int pages = 0;
    for (const auto& entry : fs::directory_iterator(web)) {
        const fs::path& file = entry.path();
        if (file.extension() != ".html" && file.extension() != ".css") continue;
        // Adds one for a page and nothing for a style sheet, which is searched all the same.
        pages += file.extension() == ".html";
        std::string text = read(file);
        for (std::sregex_iterator m(text.begin(), text.end(), reference), end; m != end; ++m) {
            std::string target = (*m)[1].matched ? (*m)[1].str() : (*m)[2].str();
            if (target.find(':') != std::string::npos) continue;  // another scheme
            EXPECT_TRUE(fs::is_regular_file(file.parent_path() / target))
                << file.filename() << " names " << target;
        }
    }
    // Without a least number of pages, an empty folder would pass with nothing looked at.
    EXPECT_GE(pages, 3);
}

// Each page comes in every language the game speaks, marked as that
// language for the browser's fonts, hyphenation and reading aloud.
TEST(WebPages, EveryPageIsShippedInEveryLanguageTheGameSpeaks) {
    lq::StringTable tables;
    std::string error;
    ASSERT_TRUE(tables.load(std::string(LACQUER_ASSET_DIR) + "/strings", error)) << error;
    const fs::path web = fs::path(LACQUER_ASSET_DIR) / "web";
    for (const char* page : {"privacy", "rate", "more-games"}) {
        for (const std::string& code : tables.languages()) {
            // The fallback language has the plain name and the others carry their code: "rate"
            // gives rate.html for the fallback and rate.de.html for "de".
            const bool english = code == lq::StringTable::kFallback;
            const fs::path file = web / (std::string(page) + (english ? "" : "." + code) + ".html");
            ASSERT_TRUE(fs::is_regular_file(file)) << file;
            EXPECT_NE(read(file).find("<html lang=\"" + code + "\">"), std::string::npos) << file;
        }
    }
}

TEST(WebPages, AShippedPageOpensInTheLanguageSpokenWhereItHasACopy) {
    // The folder's name has spaces in it, so the file URLs must be turned back into real paths
    // before a copy can be found. It is cleared first because a run that broke off may have left
    // pages behind.
    const fs::path folder = fs::temp_directory_path() / "lacquer web pages" / "web";
    fs::remove_all(folder.parent_path());
    fs::create_directories(folder);
    for (const char* name : {"rate.html", "rate.de.html", "privacy.html"})
        std::ofstream(folder / name) << "<html></html>";
    const std::string rate = lq::file_url((folder / "rate.html").string());
    const std::string rate_de = lq::file_url((folder / "rate.de.html").string());
    const std::string privacy = lq::file_url((folder / "privacy.html").string());
    struct Case {
        std::string url, language, opened;
    };
    // A page changes only when a copy in the asked language lies beside it. No language, the
    // page's own language or a missing copy leaves the URL as it was, and so do a web address and
    // a file URL with a broken percent escape.
    const Case cases[] = {
        {rate, "de", rate_de},
        {rate, "en", rate},
        {rate, "", rate},
        {rate, "es", rate} /* no Spanish copy */,
        {privacy, "de", privacy},
        {"https://lacquer.example.org/rate.html", "de", "https://lacquer.example.org/rate.html"},
        {"file:///nowhere%2", "de", "file:///nowhere%2"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(page_in_language(c.url, c.language), c.opened) << c.url << " in " << c.language;
    fs::remove_all(folder.parent_path());
}

}  // namespace
