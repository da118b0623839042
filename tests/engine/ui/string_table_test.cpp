/*
 * Checks how keyed texts are looked up, filled and loaded. A key is sought in the chosen language,
 * then in English, and failing both the caller's own wording is used. tr() joins that lookup to
 * fill(), which puts values into named fields, and works through the table the engine holds, if it
 * holds one. Tables come from JSON, singly through add() or a folder at a time through load();
 * both return false and name the bad file in the error string.
 */
#include "engine/ui/string_table.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/runtime/engine.h"

namespace lq {
namespace {

StringTable english_and_german() {
    StringTable tables;
    std::string error;
    EXPECT_TRUE(tables.add("en", R"({"a": "Accept", "level": "Level {n}", "only_en": "Keep"})",
                           "en.json", error))
        << error;
    EXPECT_TRUE(tables.add("de", R"({"a": "Akzeptieren", "level": "Level {n}"})", "de.json", error))
        << error;
    return tables;
}

TEST(StringTable, SpeaksTheChosenLanguageAndFallsBackToEnglishThenToTheCodesWords) {
    StringTable tables = english_and_german();
    EXPECT_EQ(tables.text("a", "Accept!"), "Accept") << "English until another is chosen";
    ASSERT_TRUE(tables.set_language("de"));
    EXPECT_EQ(tables.text("a", "Accept"), "Akzeptieren");
    EXPECT_EQ(tables.text("only_en", "-"), "Keep") << "a key German lacks is said in English";
    EXPECT_EQ(tables.text("nowhere", "As written"), "As written");
    EXPECT_EQ(tables.wording("nowhere"), nullptr);
    EXPECT_FALSE(tables.set_language("fr"));
    EXPECT_EQ(tables.language(), "de") << "a language without a table changes nothing";
    // The list comes back sorted: "en" was added first, yet "de" leads.
    EXPECT_EQ(tables.languages(), (std::vector<std::string>{"de", "en"}));
}

TEST(StringTable, FillsEveryNamedFieldAndLeavesOtherBraces) {
    struct Case {
        const char* text;
        TextFields fields;
        const char* filled;
    };
    // Values go in unscanned: with n = "{n}" the text "{n}{n}" comes out unchanged, where a filler
    // that read its own output again would never finish. A field without a value keeps its braces.
    const Case cases[] = {
        {"Level {n}", {{"n", "4"}}, "Level 4"},
        {"{n} / {count}", {{"n", "2"}, {"count", "9"}}, "2 / 9"},
        {"{n}{n}", {{"n", "{n}"}}, "{n}{n}"},
        {"{other} {n}", {{"n", "1"}}, "{other} 1"},
        {"no fields", {}, "no fields"},
    };
    for (const Case& c : cases) EXPECT_EQ(fill(c.text, c.fields), c.filled) << c.text;
}

TEST(StringTable, TranslatesThroughTheEnginesTableOrSaysTheEnglish) {
    Engine bare;
    // No table was provided here, so the English wording passed in is used, and its fields are
    // still filled.
    EXPECT_EQ(tr(bare, {"level", "Level {n}"}, {{"n", "3"}}), "Level 3");
    StringTable tables = english_and_german();
    tables.set_language("de");
    Engine engine;
    // The engine is handed a pointer, so the tables are declared before it and outlive it.
    engine.provide<StringTable>(&tables);
    EXPECT_EQ(tr(engine, {"a", "Accept"}), "Akzeptieren");
}

TEST(StringTable, ABadTableIsRefusedNamingTheFileAndTheKey) {
    struct Case {
        const char* json;
        const char* error;
    };
    const Case cases[] = {
        {R"({"a": 3})", "strings: de.json: \"a\" must be a text"},
        {R"(["a"])", "strings: de.json must hold one object of keys to texts"},
        {R"({"a": "b",})", "strings: de.json: parse error"},
    };
    for (const Case& c : cases) {
        StringTable tables;
        std::string error;
        EXPECT_FALSE(tables.add("de", c.json, "de.json", error));
        // rfind with position 0 is a starts-with test: the JSON library's own details may follow
        // "parse error".
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
        EXPECT_FALSE(tables.has("de"));
    }
}

TEST(StringTable, LoadsEveryTableOfAFolderAndKeepsTheGoodOnes) {
    const auto folder = std::filesystem::temp_directory_path() / "lacquer_string_tables";
    // The folder's name is fixed, so leftovers of an interrupted run must go first, or their
    // tables would show up in languages().
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "en.json") << R"({"a": "Accept"})";
    std::ofstream(folder / "es.json") << R"({"a": "Aceptar"})";
    std::ofstream(folder / "de.json") << R"({"a": )";
    std::ofstream(folder / "notes.txt") << "not a table";
    StringTable tables;
    std::string error;
    // One damaged table makes load() return false, yet the tables that parsed stay usable.
    EXPECT_FALSE(tables.load(folder.string(), error));
    EXPECT_NE(error.find("de.json"), std::string::npos) << error;
    EXPECT_EQ(tables.languages(), (std::vector<std::string>{"en", "es"}));
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace lq
