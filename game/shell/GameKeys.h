#pragma once
// The words the screens share: which build index holds which screen, the
// keys of the persistent store, the destinations the loading screen knows
// and the two design modes. The store outlives every update of the game, so
// a key's text never changes once players have it on their devices.
#include <string>

// Build indices, in the order of assets/scenes/build.json.
namespace screen {
inline constexpr int kTitleSplash = 0;
// Also the loading bar on the way back to the main menu.
inline constexpr int kConsentSplash = 1;
inline constexpr int kMainMenu = 2;
inline constexpr int kLoading = 3;
inline constexpr int kHandSpa = 4;
inline constexpr int kModeSelection = 5;
inline constexpr int kMatchSelection = 6;
inline constexpr int kMatchPlay = 7;
inline constexpr int kFreeMode = 8;
}  // namespace screen

// Match mode is built for this many levels (indices 0 to 19): the star
// panel, the completion marks and the star awards cover no more.
inline constexpr int kLevelCount = 20;
// Nail numbers in the level keys run from 1 (thumb) to 5 (finger 4).
inline constexpr int kNailCount = 5;

namespace store_key {

// 1 once the player has accepted the consent panel.
inline constexpr const char* kConsent = "consent";
// 1 while the player has the game's sound (music and effects) turned off;
// missing, as on a first launch, means the sound is on.
inline constexpr const char* kSoundOff = "sound_off";
// 1 once the player has left the hand spa by its next button.
inline constexpr const char* kSkipSpa = "skip_btn";
// The star balance.
inline constexpr const char* kStars = "Stars";
// 1 once the star balance has been given its starting value.
inline constexpr const char* kStarsSet = "stars_set";
// 1 once the levels have been drawn and stored.
inline constexpr const char* kFirst = "First";
// How many levels were drawn.
inline constexpr const char* kLevels = "Levels";

// Level i's name: the key that holds 1 once it is completed, and the name
// of its tile on the level selection.
inline std::string level(int i) {
    return "Level" + std::to_string(i);
}

// Level i's target design. Nail k is 1 (thumb) to 5.
inline std::string level_hand(int i) {
    return level(i) + "Hand";
}
inline std::string level_nail_style(int i) {
    return level(i) + "Nail_Style";
}
inline std::string nail_key(int i, int k, const char* suffix) {
    return level(i) + "Nail" + std::to_string(k) + suffix;
}
inline std::string nail_color(int i, int k) {
    return nail_key(i, k, "_Color");
}
inline std::string nail_pattern(int i, int k) {
    return nail_key(i, k, "_Pattern");
}
inline std::string nail_pattern_size_x(int i, int k) {
    return nail_key(i, k, "_Pattern_SizeX");
}
inline std::string nail_pattern_size_y(int i, int k) {
    return nail_key(i, k, "_Pattern_SizeY");
}
inline std::string nail_pattern_color(int i, int k) {
    return nail_key(i, k, "_Pattern_Color");
}
inline std::string nail_sticker(int i, int k) {
    return nail_key(i, k, "_Sticker");
}

}  // namespace store_key

// Values of GameManager.scene_name: where the loading screen goes next.
namespace destination {
inline constexpr const char* kSpa = "spa";
inline constexpr const char* kMatchSelect = "match_Select";
inline constexpr const char* kFreeSelect = "free_select";
inline constexpr const char* kSelection = "selection";
}  // namespace destination

// Values of GameManager.mode: which design screen the studio parts serve.
namespace design_mode {
inline constexpr const char* kFree = "Free";
inline constexpr const char* kMatch = "Match";
}  // namespace design_mode
