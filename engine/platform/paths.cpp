/*
 * Works out the folders for the store, the pictures and the assets, falling back step by step from
 * what the caller or the environment names to a fixed default. Variables are read only through the
 * EnvLookup passed in, and process_env supplies the one that asks the real process. No folder is
 * created here.
 */
#include "engine/platform/paths.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

// The build that is never installed (the web page's) names no such folder.
#ifndef LACQUER_DATA_FROM_PROGRAM
#define LACQUER_DATA_FROM_PROGRAM ""
#endif

namespace lq {
namespace {

// Unset and empty count the same. The value is copied at once, since a pointer from getenv may not
// survive later changes to the environment.
std::string env_or(const EnvLookup& env, const char* name, const std::string& fallback) {
    const char* value = env(name);
    return value && *value ? std::string(value) : fallback;
}

std::string home(const EnvLookup& env) {
    return env_or(env, "HOME", ".");
}

// A file that cannot be opened gives "", which ends up the same as a file naming no pictures
// folder.
std::string read_file(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

EnvLookup process_env() {
    return [](const char* name) { return std::getenv(name); };
}

std::string default_data_dir(const EnvLookup& env) {
    // The XDG rules ignore a relative XDG_DATA_HOME.
    std::string base = env_or(env, "XDG_DATA_HOME", "");
    if (base.empty() || base.front() != '/') base = home(env) + "/.local/share";
    return base + "/lacquer";
}

std::string pictures_dir_from_user_dirs(const std::string& text, const std::string& home_dir) {
    std::istringstream lines(text);
    std::string line;
    const std::string key = "XDG_PICTURES_DIR=";
    std::string found;
    while (std::getline(lines, line)) {
        std::size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line.compare(start, key.size(), key) != 0) continue;
        std::string value = line.substr(start + key.size());
        std::size_t end = value.find_last_not_of(" \t\r");
        value = end == std::string::npos ? "" : value.substr(0, end + 1);
        // The size test comes first: it keeps front() off an empty string and stops a lone quote
        // from passing as both ends.
        if (value.size() < 2 || value.front() != '"' || value.back() != '"') continue;
        value = value.substr(1, value.size() - 2);
        if (value.rfind("$HOME", 0) == 0) {
            // With home_dir /home/u, "$HOME/Pics" becomes /home/u/Pics; 5 is the length of
            // "$HOME".
            value = home_dir + value.substr(5);
        } else if (value.empty() || value.front() != '/') {
            continue;  // only absolute or $HOME-relative paths are allowed there
        }
        // A later line overrides an earlier one, as in the shell that the file is written for.
        found = value;
    }
    return found;
}

std::string default_album_dir(const EnvLookup& env) {
    std::string config = env_or(env, "XDG_CONFIG_HOME", "");
    if (config.empty() || config.front() != '/') config = home(env) + "/.config";
    std::string pictures =
        pictures_dir_from_user_dirs(read_file(config + "/user-dirs.dirs"), home(env));
    if (pictures.empty()) pictures = home(env) + "/Pictures";
    return pictures + "/Lacquer";
}

Paths resolve_paths(const std::string& data_dir, const std::string& album_dir,
                    const EnvLookup& env) {
    return {data_dir.empty() ? default_data_dir(env) : data_dir,
            album_dir.empty() ? default_album_dir(env) : album_dir};
}

AssetDirs resolve_asset_dirs(const EnvLookup& env, const std::string& installed) {
    std::error_code ec;
    // Passing ec makes a build table that cannot be examined count as not installed instead of
    // throwing.
    bool is_installed = !installed.empty() &&
                        std::filesystem::is_regular_file(installed + "/scenes/build.json", ec);
    // Each variable moves its own folder, so one can be overridden while the other stays.
    return {
        env_or(env, "LACQUER_ASSETS", is_installed ? installed : LACQUER_ASSET_DIR),
        env_or(env, "LACQUER_BUILT_ASSETS", is_installed ? installed : LACQUER_BUILT_ASSET_DIR)};
}

std::string installed_asset_dir() {
    std::string from_program = LACQUER_DATA_FROM_PROGRAM;
    if (from_program.empty()) return "";
    std::error_code ec;
    std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return "";
    // For a program at /opt/g/bin/lacquer and a from_program of "../share/g", this gives
    // /opt/g/share/g. The ".." is resolved on the text alone, without looking at the disk.
    return (program.parent_path() / from_program).lexically_normal().string();
}

}  // namespace lq
