#pragma once
// The level store of match mode. When the level selection opens it gives a
// new player the starting stars, shows the balance, and either draws every
// level's target design at random and writes it to the store (the first
// visit ever) or rebuilds the tiles from the store (every later visit), so
// a level keeps its design for the life of the installation.
//
// The tiles are laid out as LevelTile.h says and stored as LevelRecord.h
// says. The lists hold the tile's previews of the studio's pictures; the
// store names the studio's pictures.
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"
#include "game/match/LevelRecord.h"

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

    void awake() override;
    void start() override;

    void _first_time_setter();
    void _all_time_Setter();

    static constexpr int kStartingStars = 20;
    // The most levels a list draws: each is a tile of two dozen pictures
    // and 32 stored keys.
    static constexpr int kMaxLevels = 200;

  private:
    // "Container", or null (logged) when it or the template is missing.
    lq::Object* container();
    lq::Object* make_tile(lq::Object& container, int level);
    // The sprite at a stored or drawn index; entry 0, with a log line naming
    // the key, when the list has since become shorter.
    const lq::Sprite* entry(const Sprites& list, const char* list_name, int index,
                            const std::string& key);
    void show_hand_and_shape(lq::Object& tile, const LevelRecord& record, int level);
    void show_design(lq::Object& tile, const LevelRecord& record, const Color_Manager* palette);
    void read_colours_and_sizes(lq::Object& tile, LevelRecord& record);
    void show_stars();
    const Sprites& shapes(int nail) const;
    const Sprites& overlays(int nail) const;
};
