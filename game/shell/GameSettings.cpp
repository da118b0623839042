/*
 * Turns the settings JSON into a GameSettings value and keeps one copy for the process. On first
 * use get calls load, load hands the file's text to parse, and parse fills the fields one by one
 * through a Reader. The Reader logs a bad entry and leaves its field empty, so one mistake does
 * not cost the other entries.
 */
#include "game/shell/GameSettings.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/assets/asset_library.h"
#include "engine/core/json_syntax.h"
#include "engine/platform/browser.h"

namespace {
using nlohmann::json;

// Holds references only, so it must not outlive the document, file name and log that parse gives
// it.
struct Reader {
    const json& doc;
    const std::string& file;
    lq::Log& log;

    // Each problem says what was found, and a section of the wrong type is
    // said once, not once per entry it should hold.
    void text(const char* section, const char* key, std::string& out) const {
        auto in = doc.find(section);
        if (in != doc.end() && !in->is_object()) {
            log.once(file + ": " + section + ": expected an object, found " + a(*in));
            return;
        }
        const json* value = nullptr;
        // The contains check comes first because operator[] on a const json is undefined for an
        // absent key.
        if (in != doc.end() && in->contains(key)) value = &(*in)[key];
        if (value && value->is_string()) {
            out = value->get<std::string>();
            return;
        }
        log.line(file + ": " + section + "." + key + ": " +
                 (value ? "expected a string, found " + a(*value) : "missing, expected a string"));
    }

    static std::string a(const json& value) {
        const std::string kind = value.type_name();
        return (kind == "array" || kind == "object" ? "an " : "a ") + kind;
    }

    void page(const char* key, std::string& out) const {
        text("web", key, out);
        if (out.empty() || out.rfind("https://", 0) == 0 || out.rfind("http://", 0) == 0) return;
        namespace fs = std::filesystem;
        std::error_code error;
        // The entry is taken from the settings file's folder, not the working folder:
        // "web/privacy.html" in assets/settings.json becomes an absolute path ending in
        // assets/web/privacy.html.
        fs::path where = fs::absolute(fs::path(file).parent_path() / out, error).lexically_normal();
        if (error || !fs::is_regular_file(where, error)) {
            log.line(file + ": web." + key + ": no page at " + where.string());
            out.clear();
            return;
        }
        out = lq::file_url(where.string());
    }
};
}  // namespace

GameSettings GameSettings::parse(const std::string& text, const std::string& file, lq::Log& log) {
    GameSettings settings;
    // The false argument turns exceptions off, so malformed text gives a discarded value to test
    // instead of a throw.
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
        log.line(file + ": not valid JSON (" + lq::json_syntax_error(text) + ")");
        return settings;
    }
    if (!doc.is_object()) {
        log.line(file + ": expected a JSON object, found " + Reader::a(doc));
        return settings;
    }
    Reader read{doc, file, log};
    read.page("privacy_policy", settings.privacy_policy_url);
    read.page("rate", settings.rate_url);
    read.page("more_games", settings.more_games_url);
    read.text("ads", "app_id", settings.ad_app_id);
    read.text("ads", "native_unit_id", settings.native_ad_unit_id);
    read.text("ads", "rewarded_native_network_id", settings.rewarded_native_network_id);
    read.text("ads", "rewarded_video_network_id", settings.rewarded_video_network_id);
    return settings;
}

GameSettings GameSettings::load(const std::string& path, lq::Log& log) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        log.line(path + ": cannot read the settings");
        return {};
    }
    std::stringstream text;
    text << in.rdbuf();
    return parse(text.str(), path, log);
}

const GameSettings& GameSettings::get(lq::Engine& engine) {
    // The static runs this lambda once, so the first caller's engine decides the folder and the
    // log. A failed load is kept too and is not tried again.
    static const GameSettings settings = [&engine] {
        auto* assets = engine.service<lq::AssetLibrary>();
        std::string dir = assets ? assets->source_dir() : std::string(LACQUER_ASSET_DIR);
        return load(dir + "/settings.json", engine.log);
    }();
    return settings;
}
