/*
 * Reads JSON files into one map of key to text per language code, and answers lookups from the
 * chosen language, then the fallback, then the caller's English. tr() is the whole path for shown
 * text: it finds the table through the world, looks up the wording and fills in the fields.
 * speak() switches the table and the assets together.
 */
#include "engine/ui/string_table.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/assets/asset_library.h"
#include "engine/core/json_syntax.h"
#include "engine/scene/world.h"

namespace lq {

bool StringTable::load(const std::string& folder, std::string& error) {
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    // With an error code the iterator does not throw when the folder cannot be opened: the loop
    // runs zero times and `ec` is checked after it.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    if (ec) {
        error = "strings: cannot read the folder " + folder + ": " + ec.message();
        return false;
    }
    // Directory order is unspecified; sorting makes the error reported below the same on every
    // run.
    std::sort(files.begin(), files.end());
    bool all_good = true;
    for (const auto& file : files) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        std::string why;
        // The stem is the language code: de.json fills "de". A bad file does not stop the rest,
        // and only the first failure is reported.
        if (!in || !add(file.stem().string(), text.str(), file.string(), why)) {
            if (all_good) error = why.empty() ? "strings: cannot read " + file.string() : why;
            all_good = false;
        }
    }
    return all_good;
}

bool StringTable::add(const std::string& code, const std::string& json_text,
                      const std::string& where, std::string& error) {
    const std::string syntax = json_syntax_error(json_text);
    if (!syntax.empty()) {
        error = "strings: " + where + ": " + syntax;
        return false;
    }
    // Parses with exceptions off, so a failure would give a discarded value, which the object test
    // below turns away.
    const nlohmann::json doc = nlohmann::json::parse(json_text, nullptr, false);
    if (!doc.is_object()) {
        error = "strings: " + where + " must hold one object of keys to texts";
        return false;
    }
    // Built aside and moved in only when every value has passed, so a bad file leaves an earlier
    // table for the code as it was, and a good one replaces it whole.
    Table table;
    for (const auto& [key, value] : doc.items()) {
        if (!value.is_string()) {
            error = "strings: " + where + ": \"" + key + "\" must be a text";
            return false;
        }
        table.emplace(key, value.get<std::string>());
    }
    tables_[code] = std::move(table);
    return true;
}

std::vector<std::string> StringTable::languages() const {
    std::vector<std::string> codes;
    for (const auto& [code, table] : tables_) codes.push_back(code);
    return codes;
}

bool StringTable::set_language(const std::string& code) {
    if (!has(code)) return false;
    language_ = code;
    return true;
}

const std::string* StringTable::find(const std::string& code, std::string_view key) const {
    auto table = tables_.find(code);
    if (table == tables_.end()) return nullptr;
    // The map's transparent comparison takes the string_view without building a string.
    auto it = table->second.find(key);
    return it == table->second.end() ? nullptr : &it->second;
}

// Points into the table, so the result holds only until add() replaces that table.
const std::string* StringTable::wording(std::string_view key) const {
    if (const std::string* said = find(language_, key)) return said;
    return find(kFallback, key);
}

std::string StringTable::text(std::string_view key, std::string_view english) const {
    const std::string* said = wording(key);
    return said ? *said : std::string(english);
}

std::string fill(std::string text, const TextFields& fields) {
    for (const auto& [name, value] : fields) {
        const std::string mark = "{" + std::string(name) + "}";
        // The search resumes after the inserted value, so a value containing its own mark cannot
        // loop forever. "Level {n}" with n = 12 is replaced at 6, and the search goes on from 8. A
        // value that contains the mark of a later field is still filled by that field.
        for (std::size_t at = text.find(mark); at != std::string::npos;
             at = text.find(mark, at + value.size()))
            text.replace(at, mark.size(), value);
    }
    return text;
}

std::string tr(const World& world, const Wording& wording, const TextFields& fields) {
    const StringTable* table = world.service<StringTable>();
    return fill(table ? table->text(wording.key, wording.english) : std::string(wording.english),
                fields);
}

bool speak(World& world, const std::string& code) {
    StringTable* table = world.service<StringTable>();
    // The table goes first: if it refuses the code, the assets keep their language too. An engine
    // without an asset library still switches its words.
    if (!table || !table->set_language(code)) return false;
    if (auto* assets = world.service<AssetLibrary>()) assets->set_language(code);
    return true;
}

}  // namespace lq
