#pragma once
// The level list's tiles show the studio's hand, nails and gloss as
// previews: the same pictures rendered at the tile's small size, named
// "preview-<studio name>", so the list never reads the studio's large
// pictures. Match play and its tables know the studio's names.
#include <string>

constexpr const char* kPreviewPrefix = "preview-";

// The studio's name of a picture a tile shows; other names are kept.
std::string studio_sprite_name(const std::string& shown);
