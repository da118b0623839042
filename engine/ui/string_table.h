#pragma once
// The words the game shows, one table per language: assets/strings/<code>.json
// holds one flat object of key to text ("menu.rate_us": "Rate us"), and
// "language.name" is the language's own name for itself ("Deutsch").
//
// Scene files and code keep the English wording beside each key, so an
// engine without tables (a test's) still shows it; the build checks that
// the English table says the same and that every table holds every key
// (tools/check-strings.py). At run time a key a table lacks falls back to
// English, never to nothing.
//
// `{name}` in a text is filled by fill(); the order of the fields is the
// language's own ("Nivel {n}", "Level {n}").
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lq {

class World;

class StringTable {
  public:
    // The language every table is checked against and that stands in for
    // a key another table lacks.
    static constexpr const char* kFallback = "en";

    // Reads every <code>.json of `folder`. False, naming the file and the
    // key, when one is unreadable or holds a value that is not a text; the
    // good tables are kept.
    bool load(const std::string& folder, std::string& error);
    // One table from its text, as load() reads a file (`where` names it).
    bool add(const std::string& code, const std::string& json_text, const std::string& where,
             std::string& error);

    // Codes of the loaded tables, in order ("de", "en", "es").
    std::vector<std::string> languages() const;
    bool has(const std::string& code) const { return tables_.count(code) != 0; }
    const std::string& language() const { return language_; }
    // False, changing nothing, for a language with no table.
    bool set_language(const std::string& code);

    // `key` in the chosen language, else in English; null when neither has it.
    const std::string* wording(std::string_view key) const;
    // The same, `english` where neither table has it.
    std::string text(std::string_view key, std::string_view english) const;

  private:
    using Table = std::map<std::string, std::string, std::less<>>;
    const std::string* find(const std::string& code, std::string_view key) const;

    std::map<std::string, Table> tables_;
    std::string language_ = kFallback;
};

// A key with the English it stands for, as code names a text it shows:
// constexpr Wording kDone{"match.step.complete", "Level complete!"};
struct Wording {
    const char* key;
    const char* english;
};

using TextFields = std::vector<std::pair<std::string_view, std::string>>;

// `text` with each `{name}` of `fields` replaced by its value; other braces
// are left as they stand.
std::string fill(std::string text, const TextFields& fields);

// The engine's table's wording of the key (its English where the engine has
// no table), with `fields` filled in.
std::string tr(const World& world, const Wording& wording, const TextFields& fields = {});

// The engine speaks `code` from now on: its tables' words and its worded
// pictures (asset_library.h). False, changing nothing, for a language
// without a table.
bool speak(World& world, const std::string& code);

}  // namespace lq
