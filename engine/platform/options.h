#pragma once
// The command line:
//
//   lacquer [--headless] [--script FILE] [--data-dir DIR] [--seed N]
//           [--scene N|NAME] [--size WxH] [--screenshot-dir DIR] [--offline]
//           [--ads slow|ready|none] [--language en|es|de]
//
// Parsing is a pure function of the arguments, so a table of cases tests it
// and main() only decides what to print and which exit code to use.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace lq {

struct Options {
    bool headless = false;
    std::string script;          // "" = play interactively
    std::string data_dir;        // "" = the XDG data folder
    std::string screenshot_dir;  // "" = the XDG pictures folder's Lacquer
    std::optional<std::uint64_t> seed;
    // The first screen: a build index, or the name of a scene file outside
    // the build table (a gallery screen) when scene_name is set.
    int scene_index = 0;
    std::string scene_name;
    int width = 1280, height = 720;
    bool offline = false;
    // How the built-in advertising networks fill: "slow" as a real one,
    // "ready" at once, "none" never (house_ads.h).
    std::string ads = "slow";
    // The language of this run only; "" = the stored choice or the system's.
    std::string language;
    bool help = false;
};

struct ParsedOptions {
    Options options;
    std::string error;  // empty when the arguments were good
};

// args excludes the program name.
ParsedOptions parse_options(const std::vector<std::string>& args);
std::string usage_text();

}  // namespace lq
