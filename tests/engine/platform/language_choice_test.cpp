/*
 * Checks which language the game starts in, given the tables there are, the command line, the
 * store and the system's list.
 */
#include "engine/platform/language_choice.h"

#include <gtest/gtest.h>

#include "engine/ui/string_table.h"

namespace lq {
namespace {

StringTable three_tables() {
    StringTable tables;
    std::string error;
    // The string tables hold a single entry each, as the choice depends on their codes.
    for (const char* code : {"de", "en", "es"})
        EXPECT_TRUE(tables.add(code, "{\"language.name\": \"x\"}", code, error)) << error;
    return tables;
}

TEST(LanguageChoice, TheCommandLineThenTheStoreThenTheSystemThenEnglish) {
    struct Case {
        const char* asked;
        const char* stored;
        std::vector<std::string> preferred;
        const char* chosen;
    };
    // A stored "fr" has no table and is passed over, as are fr_FR and pt_BR, so de_DE gives "de".
    // Region and letter case do not matter: "DE_at" gives "de" too.
    const Case cases[] = {
        {"es", "de", {"de_DE"}, "es"},      {"", "de", {"es_ES"}, "de"},
        {"", "", {"es_MX", "de"}, "es"},    {"", "", {"de-CH"}, "de"},
        {"", "", {"DE_at"}, "de"},          {"", "fr", {"fr_FR", "pt_BR", "de_DE"}, "de"},
        {"", "", {"fr_FR", "ja"}, "en"},    {"", "", {}, "en"},
        {"", "", {"en_GB", "de_DE"}, "en"},
    };
    const StringTable tables = three_tables();
    for (const Case& c : cases) {
        std::string chosen;
        EXPECT_EQ(choose_language(tables, c.asked, c.stored, c.preferred, chosen), "");
        EXPECT_EQ(chosen, c.chosen) << "asked " << c.asked << ", stored " << c.stored;
    }
}

TEST(LanguageChoice, ALanguageAskedForWithoutATableIsRefusedNamingThoseThereAre) {
    // Set beforehand to show that a refusal leaves it alone and does not fall back on the stored
    // "de".
    std::string chosen = "unchanged";
    EXPECT_EQ(choose_language(three_tables(), "fr", "de", {}, chosen),
              "no strings for the language \"fr\" (there are: de en es)");
    EXPECT_EQ(chosen, "unchanged");
}

}  // namespace
}  // namespace lq
