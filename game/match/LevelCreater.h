#pragma once
// The level store of match mode. When the level selection opens it gives a
// new player the starting stars, shows the balance, and either draws every
// level's target design at random and writes it to the store (the first
// visit ever) or rebuilds the tiles from the store (every later visit), so
// a level keeps its design for the life of the installation.
//
// A tile is a copy of level_bg under "Container": child 0 the hand, 1 to 5
// the nails (each with polish colour, pattern, overlay and sticker images as
// children 0 to 3), 6 the caption, 7 the completion mark holder. The lists
// hold the tile's previews of the studio's pictures; the store names the
// studio's pictures.
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

class Color_Manager;

class LevelCreater : public lq::Behaviour {
  public:
    using Sprites = std::vector<const lq::Sprite*>;

    int Level_No = 20;
    lq::Ref<lq::Object> level_bg;
    Sprites hands;
    // Entry c of each list is the same nail shape on that finger.
    Sprites thumb, finger1, finger2, finger3, finger4;
    Sprites thumb_overlay, finger1_overlay, finger2_overlay, finger3_overlay, finger4_overlay;
    Sprites nails_pattern;
    Sprites stickers;

    void start() override;

    void _first_time_setter();
    void _all_time_Setter();

    static constexpr int kStartingStars = 20;

  private:
    lq::Object* make_tile(lq::Object& container, int level);
    // The sprite at a stored or drawn index; entry 0, with a log line naming
    // the key, when the list has since become shorter.
    const lq::Sprite* entry(const Sprites& list, const char* list_name, int index,
                            const std::string& key);
    void show_shape(lq::Object& tile, int shape, const std::string& key);
    void show_stars();
    const Sprites& shapes(int nail) const;
    const Sprites& overlays(int nail) const;
};
