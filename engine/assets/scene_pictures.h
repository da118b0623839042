#pragma once
// The sprite names a scene file mentions: every string under a key that
// ends in "sprite" ("sprite", "SpriteRenderer.sprite") and every string in
// a list under one that ends in "sprites", wherever they sit (objects,
// templates, prefabs, overrides). A guess of what its first frame draws, to
// read ahead; an unreadable file mentions none.
#include <string>
#include <vector>

namespace lq {

std::vector<std::string> sprite_names_in(const std::string& scene_file);

}  // namespace lq
