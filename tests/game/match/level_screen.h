#pragma once
// The match level selection built in code: a palette, a star counter, the
// tile template with the child order the scripts rely on, "Container", and
// sprite lists of named pictures (previews, as the real screen shows). The store can be kept from
// one visit to the next, and it records which keys each frame wrote.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/store/store.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/match/LevelCreater.h"
#include "game/studio/Color_Manager.h"
#include "tests/game/shell/shell_screen.h"

namespace match_test {

// A store in memory that remembers every key committed since it was made.
class RecordingStore final : public lq::Store {
  public:
    void commit() override {
        for (auto& [key, value] : pending_) written.push_back(key);
        pending_.clear();
    }
    void load(const std::map<std::string, lq::StoreValue>& values) { values_ = values; }
    std::vector<std::string> written;
};

// Sprites by name that live as long as the test.
struct SpriteSet {
    std::vector<std::unique_ptr<lq::Sprite>> owned;
    LevelCreater::Sprites make(const std::string& stem, int count) {
        LevelCreater::Sprites list;
        for (int i = 0; i < count; ++i) {
            owned.push_back(std::make_unique<lq::Sprite>());
            owned.back()->name = stem + std::to_string(i);
            list.push_back(owned.back().get());
        }
        return list;
    }
};

inline const std::vector<lq::Color>& palette_colors() {
    static const std::vector<lq::Color> colors = [] {
        std::vector<lq::Color> c;
        const char* hex[] = {"e0243c", "ff69b4", "ff7f50", "f4d03f", "98e2c6", "21b08f",
                             "5dade2", "1f3a93", "b57edc", "7d3c98", "e8c4a8", "ffffff"};
        for (const char* h : hex) {
            auto byte = [&](int i) {
                return static_cast<float>(std::stoi(std::string(h + 2 * i, 2), nullptr, 16)) /
                       255.0f;
            };
            c.push_back({byte(0), byte(1), byte(2), 1});
        }
        return c;
    }();
    return colors;
}

// The template's own look, which a layer keeps when the store names nothing.
inline const lq::Color kTemplateColor{0.5f, 0.5f, 0.5f, 1};
constexpr float kTemplatePatternScale = 0.25f;

// How many pictures each sprite list holds.
struct Lists {
    int hands = 3, shapes = 8, patterns = 6, stickers = 6;
};

struct LevelScreen : shell_test::ShellScreen {
    RecordingStore* store;
    LevelCreater* creater;
    Color_Manager* palette;
    lq::Text* star_text;
    lq::Object* container;

    // sprites must outlive the screen; previous: the store of an earlier visit.
    LevelScreen(SpriteSet& sprites, const std::map<std::string, lq::StoreValue>& previous = {},
                Lists lists = Lists{}, int level_no = 20)
        : ShellScreen(screen::kMatchSelection) {
        auto recording = std::make_unique<RecordingStore>();
        store = recording.get();
        store->load(previous);
        engine.set_store(std::move(recording));

        palette = &add("Palette").add<Color_Manager>();
        palette->nail_color = palette_colors();
        star_text = &add("Star_Text").add<lq::Text>();
        container = &add("Container");

        building->add_template(make_tile());
        creater = &add("Levels").add<LevelCreater>();
        creater->Level_No = level_no;
        creater->level_bg = lq::Ref<lq::Object>(building->find_template("Level_Bg"));
        creater->hands = sprites.make("preview-hand-", lists.hands);
        LevelCreater::Sprites* shapes[] = {&creater->thumb, &creater->finger1, &creater->finger2,
                                           &creater->finger3, &creater->finger4};
        LevelCreater::Sprites* overlays[] = {&creater->thumb_overlay, &creater->finger1_overlay,
                                             &creater->finger2_overlay, &creater->finger3_overlay,
                                             &creater->finger4_overlay};
        const char* fingers[] = {"thumb", "finger1", "finger2", "finger3", "finger4"};
        for (int f = 0; f < 5; ++f) {
            *shapes[f] =
                sprites.make(std::string("preview-nail-") + fingers[f] + "-", lists.shapes);
            *overlays[f] =
                sprites.make(std::string("preview-gloss-") + fingers[f] + "-", lists.shapes);
        }
        creater->nails_pattern = sprites.make("preview-pattern-", lists.patterns);
        creater->stickers = sprites.make("preview-sticker-", lists.stickers);
    }

    static std::unique_ptr<lq::Object> make_tile() {
        auto tile = std::make_unique<lq::Object>("Level_Bg");
        auto image = [](lq::Object& parent, const std::string& name) -> lq::Object& {
            lq::Object& o = parent.add_child(std::make_unique<lq::Object>(name));
            o.add<lq::UiImage>().tint = kTemplateColor;
            return o;
        };
        tile->add<lq::UiImage>();
        image(*tile, "Hand");
        for (int n = 1; n <= 5; ++n) {
            lq::Object& nail = image(*tile, "Nail" + std::to_string(n));
            image(nail, "Polish");
            image(nail, "Pattern")
                .transform()
                .set_local_scale({kTemplatePatternScale, kTemplatePatternScale, 1});
            image(nail, "Overlay");
            image(nail, "Sticker");
        }
        tile->add_child(std::make_unique<lq::Object>("Caption")).add<lq::Text>();
        lq::Object& mark = tile->add_child(std::make_unique<lq::Object>("Mark"));
        image(mark, "Done").get<lq::UiImage>()->set_enabled(false);
        return tile;
    }

    lq::Object& tile(int i) const { return *container->child(static_cast<std::size_t>(i)); }
    static lq::UiImage& image(lq::Object& o) { return *o.get<lq::UiImage>(); }
    static lq::UiImage& layer(lq::Object& tile, int nail, int layer) {
        return image(
            *tile.child(static_cast<std::size_t>(nail))->child(static_cast<std::size_t>(layer)));
    }
    static std::string caption(lq::Object& tile) { return tile.child(6)->get<lq::Text>()->text; }
};

}  // namespace match_test
