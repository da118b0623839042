/*
 * Builds the level list's tiles by one of two paths that share make_tile and show_hand_and_shape.
 * awake bounds Level_No before start uses it, and start picks the path from the stored kFirst
 * flag. The first path draws a design, puts it on the tile, reads the palette's colours back from
 * the tile and saves the record; the other loads the record and applies it to a fresh copy of the
 * template. Pictures on tiles are previews, so name_of translates them whenever a name is stored
 * or compared.
 */
#include "game/match/LevelCreater.h"

#include <algorithm>

#include "engine/runtime/engine.h"
#include "engine/scene/registry.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/match/LevelPreview.h"
#include "game/match/LevelTile.h"
#include "game/shell/ColorText.h"
#include "game/shell/GameKeys.h"
#include "game/shell/SceneObjects.h"
#include "game/studio/Color_Manager.h"

namespace {

constexpr const char* kShapeLists[] = {"thumb", "finger1", "finger2", "finger3", "finger4"};
constexpr const char* kOverlayLists[] = {"thumb_overlay", "finger1_overlay", "finger2_overlay",
                                         "finger3_overlay", "finger4_overlay"};

lq::UiImage* image_of(const SceneLookup& scene, lq::Object* object) {
    return scene.component<lq::UiImage>(object, "UiImage");
}

// A null sprite leaves the template's picture in place, which is how a null from entry or a
// missing layer passes without harm.
void show(lq::UiImage* image, const lq::Sprite* sprite) {
    if (image && sprite) image->sprite = sprite;
}

// The store and match play know a picture by its studio name, whether a
// tile shows it or its preview.
std::string name_of(const lq::Sprite* sprite) {
    return sprite ? studio_sprite_name(sprite->name) : std::string();
}

// Names are compared in studio form, so a stored "x" finds the list's "preview-x". Null entries
// are skipped and the first match wins.
const lq::Sprite* named(const LevelCreater::Sprites& list, const std::string& name) {
    for (const lq::Sprite* s : list)
        if (s && name_of(s) == name) return s;
    return nullptr;
}

}  // namespace

// Checked when the scene is loaded, as the emitters' counts are: a count
// a hand-edited scene asks for would otherwise take its memory in tiles.
void LevelCreater::awake() {
    // For example, 500 becomes 200 and -3 becomes 0, which makes the first visit draw no tiles.
    const int bounded = std::clamp(Level_No, 0, kMaxLevels);
    if (bounded == Level_No) return;
    engine().log.line("levels: " + object().path() + ": Level_No " + std::to_string(Level_No) +
                      " lowered to " + std::to_string(bounded));
    Level_No = bounded;
}

void LevelCreater::start() {
    lq::Store& store = engine().store();
    // The grant has its own flag instead of testing for a balance of 0, so a player who has spent
    // every star isn't given the starting stars again.
    if (store.get_int(store_key::kStarsSet) == 0) {
        store.set_int(store_key::kStarsSet, 1);
        store.set_int(store_key::kStars, kStartingStars);
    }
    // Comes after the grant, so a new player sees the 20 stars and not 0.
    show_stars();
    // A key never written reads as 0, which marks the first visit. The flag becomes 1 here, so
    // later visits rebuild from the store instead of drawing new designs over it.
    if (store.get_int(store_key::kFirst) == 0) {
        store.set_int(store_key::kFirst, 1);
        _first_time_setter();
    } else if (store.get_int(store_key::kFirst) == 1) {
        _all_time_Setter();
    }
}

void LevelCreater::show_stars() {
    const SceneLookup scene(*this);
    if (auto* text = scene.component<lq::Text>(scene.find("Star_Text"), "Text"))
        text->text = std::to_string(engine().store().get_int(store_key::kStars));
}

// nail counts from 1 (thumb) to 5 (finger 4) and isn't checked; the callers loop from 1 to
// kNailCount. The order must match kShapeLists, which names the same lists in the log.
const LevelCreater::Sprites& LevelCreater::shapes(int nail) const {
    const Sprites* lists[] = {&thumb, &finger1, &finger2, &finger3, &finger4};
    return *lists[nail - 1];
}

const LevelCreater::Sprites& LevelCreater::overlays(int nail) const {
    const Sprites* lists[] = {&thumb_overlay, &finger1_overlay, &finger2_overlay, &finger3_overlay,
                              &finger4_overlay};
    return *lists[nail - 1];
}

const lq::Sprite* LevelCreater::entry(const Sprites& list, const char* list_name, int index,
                                      const std::string& key) {
    // The sign is tested before the cast, because a negative index would turn into a huge unsigned
    // number. The entry returned may itself be null, which show() ignores.
    if (index >= 0 && static_cast<std::size_t>(index) < list.size()) return list[index];
    // Must be ruled out before the fallback below, which reads entry 0.
    if (list.empty()) {
        SceneLookup(*this).log(std::string("the list ") + list_name + " is empty");
        return nullptr;
    }
    SceneLookup(*this).log(key + " = " + std::to_string(index) + " is outside " + list_name + " (" +
                           std::to_string(list.size()) + " entries); showing entry 0");
    return list[0];
}

// Dereferences level_bg unchecked, so call it after container() has returned non-null, which
// proves the template is set.
lq::Object* LevelCreater::make_tile(lq::Object& container, int level) {
    lq::Object* made = engine().instantiate(*level_bg.get(), &container);
    if (!made) return nullptr;
    // Makes the copy visible even when the template itself is kept inactive.
    made->set_active(true);
    made->set_name(store_key::level(level));
    const SceneLookup scene(*this);
    if (auto* caption = scene.component<lq::Text>(scene.child(made, tile::kCaption), "Text"))
        caption->text = tile::caption(engine(), level);
    return made;
}

lq::Object* LevelCreater::container() {
    const SceneLookup scene(*this);
    lq::Object* found = scene.find("Container");
    if (!level_bg) scene.log("level_bg names no template");
    return level_bg ? found : nullptr;
}

// One nail_style picks the shape and the overlay on all five nails, so the ten lists have to stay
// parallel. A list that is too short falls back to its entry 0 by itself, while the others still
// use the stored index.
void LevelCreater::show_hand_and_shape(lq::Object& made, const LevelRecord& record, int level) {
    const SceneLookup scene(*this);
    show(image_of(scene, scene.child(&made, tile::kHand)),
         entry(hands, "hands", record.hand, store_key::level_hand(level)));
    const std::string shape_key = store_key::level_nail_style(level);
    for (int nail = 1; nail <= kNailCount; ++nail) {
        show(image_of(scene, tile::nail(scene, &made, nail)),
             entry(shapes(nail), kShapeLists[nail - 1], record.nail_style, shape_key));
        show(image_of(scene, tile::layer(scene, &made, nail, tile::kOverlay)),
             entry(overlays(nail), kOverlayLists[nail - 1], record.nail_style, shape_key));
    }
}

// A stored name or colour that names nothing in today's lists keeps the
// template's look for that layer, so a level stored with other lists still
// shows something.
void LevelCreater::show_design(lq::Object& made, const LevelRecord& record,
                               const Color_Manager* palette) {
    const SceneLookup scene(*this);
    for (int k = 1; k <= kNailCount; ++k) {
        const NailRecord& nail = record.nails[static_cast<std::size_t>(k - 1)];
        lq::Object* pattern_layer = tile::layer(scene, &made, k, tile::kPattern);
        lq::UiImage* pattern = image_of(scene, pattern_layer);
        lq::UiImage* polish = image_of(scene, tile::layer(scene, &made, k, tile::kPolish));
        lq::UiImage* sticker = image_of(scene, tile::layer(scene, &made, k, tile::kSticker));

        // The stored size is applied together with the pattern it belongs to; if the pattern isn't
        // found, the template's picture and scale both stay. The z scale isn't stored, so it is
        // carried over from the layer.
        if (const lq::Sprite* p = named(nails_pattern, nail.pattern); p && pattern) {
            pattern->sprite = p;
            pattern_layer->transform().set_local_scale(
                {nail.pattern_size.x, nail.pattern_size.y,
                 pattern_layer->transform().local_scale().z});
        }
        if (const lq::Sprite* s = named(stickers, nail.sticker); s && sticker) sticker->sprite = s;

        // Without a palette the pictures set above still show, but the tints stay the template's.
        if (!palette) continue;
        // The store holds colours as text, so each palette colour is turned into text and compared
        // instead of parsing the stored one. The loop has no early exit because it looks for two
        // colours at once, polish and pattern.
        for (lq::Color c : palette->nail_color) {
            std::string text = color_text(c);
            if (polish && text == nail.color) polish->tint = c;
            if (pattern && text == nail.pattern_color) pattern->tint = c;
        }
    }
}

// The palette drew the colours onto the tile, and the pattern's size is the
// template's: the record keeps them as the tile shows them.
void LevelCreater::read_colours_and_sizes(lq::Object& made, LevelRecord& record) {
    const SceneLookup scene(*this);
    for (int k = 1; k <= kNailCount; ++k) {
        NailRecord& nail = record.nails[static_cast<std::size_t>(k - 1)];
        lq::UiImage* polish = image_of(scene, tile::layer(scene, &made, k, tile::kPolish));
        lq::Object* pattern_layer = tile::layer(scene, &made, k, tile::kPattern);
        lq::UiImage* pattern = image_of(scene, pattern_layer);
        // A missing layer is recorded as size 1 by 1 and the default colour, so the record still
        // has a value for every key.
        const lq::Vec3 size =
            pattern_layer ? pattern_layer->transform().local_scale() : lq::Vec3{1, 1, 1};
        nail.color = color_text(polish ? polish->tint : lq::Color{});
        nail.pattern_size = {size.x, size.y};
        nail.pattern_color = color_text(pattern ? pattern->tint : lq::Color{});
    }
}

// The draws keep the order the levels were always drawn in (hand, shape,
// polish colours, patterns, pattern colours, stickers), so a seeded run
// draws the levels it always did.
void LevelCreater::_first_time_setter() {
    lq::Store& store = engine().store();
    // Later visits take the number of tiles from this key and not from Level_No, so changing
    // Level_No has no effect on a player whose levels are already drawn.
    store.set_int(store_key::kLevels, Level_No);
    if (Level_No < 1) return;
    lq::Object* list = container();
    if (!list) return;
    const SceneLookup scene(*this);
    Color_Manager* palette = scene.only<Color_Manager>();
    lq::Random& random = engine().random;
    auto draw = [&](const Sprites& from) { return random.below(static_cast<int>(from.size())); };

    for (int i = 0; i < Level_No; ++i) {
        lq::Object* made = make_tile(*list, i);
        if (!made) return;
        LevelRecord record;
        record.hand = draw(hands);
        // The range is the thumb list's size, though the index is used on the other shape and
        // overlay lists too.
        record.nail_style = draw(thumb);
        show_hand_and_shape(*made, record, i);

        // The palette colours the tile directly and returns nothing, so the chosen colours exist
        // just as tints until read_colours_and_sizes picks them up.
        if (palette) palette->color_setter(*made);
        for (int k = 1; k <= kNailCount; ++k) {
            // The key passed here serves the log line in entry; the pattern itself is stored by
            // name, so reordering nails_pattern later doesn't change a stored level.
            const lq::Sprite* pattern = entry(nails_pattern, "nails_pattern", draw(nails_pattern),
                                              store_key::nail_pattern(i, k));
            show(image_of(scene, tile::layer(scene, made, k, tile::kPattern)), pattern);
            record.nails[static_cast<std::size_t>(k - 1)].pattern = name_of(pattern);
        }
        if (palette) palette->color_checker(*made);
        for (int k = 1; k <= kNailCount; ++k) {
            const lq::Sprite* sticker =
                entry(stickers, "stickers", draw(stickers), store_key::nail_sticker(i, k));
            show(image_of(scene, tile::layer(scene, made, k, tile::kSticker)), sticker);
            record.nails[static_cast<std::size_t>(k - 1)].sticker = name_of(sticker);
        }
        // Has to follow color_setter and color_checker, whose tints it reads, and precede save, or
        // the record would be stored with empty colours.
        read_colours_and_sizes(*made, record);
        record.save(store, i);
    }
}

void LevelCreater::_all_time_Setter() {
    const lq::Store& store = engine().store();
    int levels = store.get_int(store_key::kLevels);
    if (levels < 1) return;
    lq::Object* list = container();
    if (!list) return;
    Color_Manager* palette = SceneLookup(*this).only<Color_Manager>();
    for (int i = 0; i < levels; ++i) {
        lq::Object* made = make_tile(*list, i);
        if (!made) return;
        // The record isn't written back, so when a shortened list makes a tile show entry 0, the
        // stored index survives and shows properly again once the list is long enough.
        const LevelRecord record = LevelRecord::load(store, i);
        show_hand_and_shape(*made, record, i);
        show_design(*made, record, palette);
    }
}

LQ_REGISTER(LevelCreater) {
    r.field("Level_No", &LevelCreater::Level_No)
        .field("level_bg", &LevelCreater::level_bg)
        .field("hands", &LevelCreater::hands)
        .field("thumb", &LevelCreater::thumb)
        .field("finger1", &LevelCreater::finger1)
        .field("finger2", &LevelCreater::finger2)
        .field("finger3", &LevelCreater::finger3)
        .field("finger4", &LevelCreater::finger4)
        .field("thumb_overlay", &LevelCreater::thumb_overlay)
        .field("finger1_overlay", &LevelCreater::finger1_overlay)
        .field("finger2_overlay", &LevelCreater::finger2_overlay)
        .field("finger3_overlay", &LevelCreater::finger3_overlay)
        .field("finger4_overlay", &LevelCreater::finger4_overlay)
        .field("nails_pattern", &LevelCreater::nails_pattern)
        .field("stickers", &LevelCreater::stickers)
        .op("_first_time_setter", &LevelCreater::_first_time_setter)
        .op("_all_time_Setter", &LevelCreater::_all_time_Setter);
}
