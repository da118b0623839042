// The game's own web pages (privacy policy, rate, more games) open from the
// asset folder in the player's browser: every picture, font and style sheet
// they name must be there, by a path relative to the page.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

namespace {
namespace fs = std::filesystem;

std::string read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(WebPages, EveryFileAPageNamesIsShipped) {
    const fs::path web = fs::path(LACQUER_ASSET_DIR) / "web";
    const std::regex reference(R"re((?:src|href)="([^"#]+)"|url\("([^"]+)"\))re");
    int pages = 0;
    for (const auto& entry : fs::directory_iterator(web)) {
        const fs::path& file = entry.path();
        if (file.extension() != ".html" && file.extension() != ".css") continue;
        pages += file.extension() == ".html";
        std::string text = read(file);
        for (std::sregex_iterator m(text.begin(), text.end(), reference), end; m != end; ++m) {
            std::string target = (*m)[1].matched ? (*m)[1].str() : (*m)[2].str();
            if (target.find(':') != std::string::npos) continue;  // another scheme
            EXPECT_TRUE(fs::is_regular_file(file.parent_path() / target))
                << file.filename() << " names " << target;
        }
    }
    EXPECT_GE(pages, 3);
}

}  // namespace
