#pragma once
// Where the game keeps its files on a desktop: the store in the XDG data
// folder, saved pictures in the user's pictures folder. The command line can
// move both; tests pass their own environment instead of the process's.
#include <functional>
#include <string>

namespace lq {

struct Paths {
    std::string data_dir;   // holds store.sqlite3
    std::string album_dir;  // where saved pictures go
    std::string store_file() const { return data_dir + "/store.sqlite3"; }
};

// Reads an environment variable; null when it is unset.
using EnvLookup = std::function<const char*(const char* name)>;
EnvLookup process_env();

// $XDG_DATA_HOME/lacquer, else ~/.local/share/lacquer.
std::string default_data_dir(const EnvLookup& env);
// The XDG_PICTURES_DIR of user-dirs.dirs (what xdg-user-dir PICTURES
// reports), else ~/Pictures; with a Lacquer folder inside.
std::string default_album_dir(const EnvLookup& env);
// The pictures folder named by the text of a user-dirs.dirs file, with
// $HOME expanded; "" when the file does not name one.
std::string pictures_dir_from_user_dirs(const std::string& text, const std::string& home);

// Overrides win; empty ones fall back to the defaults.
Paths resolve_paths(const std::string& data_dir, const std::string& album_dir,
                    const EnvLookup& env);

// The asset folders: sources (scenes, sounds, fonts, settings) and what the
// build made of them (sprites). LACQUER_ASSETS and LACQUER_BUILT_ASSETS move
// them (a test's fixture scenes); else an installed game's folder
// `installed`, which holds both, when it holds a build table; else the
// build's own.
struct AssetDirs {
    std::string source, built;
};
AssetDirs resolve_asset_dirs(const EnvLookup& env, const std::string& installed);

// Where an installed copy of the running program keeps its data: the
// folder the install put beside it (`cmake --install`, the Debian
// package), wherever the whole tree was moved. "" when the program cannot
// find itself.
std::string installed_asset_dir();

}  // namespace lq
