/*
 * Strips the preview prefix: "preview-rose" gives "rose", and "rose" stays "rose".
 */
#include "game/match/LevelPreview.h"

std::string studio_sprite_name(const std::string& shown) {
    const std::string prefix = kPreviewPrefix;
    return shown.compare(0, prefix.size(), prefix) == 0 ? shown.substr(prefix.size()) : shown;
}
