/*
 * Fills the level list with tiles and keeps their designs in the store. start() settles the star
 * balance and then takes one of two paths: one draws a design, shows it and stores it piece by
 * piece, the other reads the same keys back and looks the pieces up in the lists. Hands and shapes
 * are stored as list indices, so they depend on the order of the lists, while patterns and
 * stickers are stored by name and colours as text. A key or format changed in one path has to
 * change in the other.
 */
#include "game/match/LevelCreater.h"

#include "engine/runtime/engine.h"
#include "engine/scene/registry.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/match/LevelPreview.h"
#include "game/shell/ColorText.h"
#include "game/shell/GameKeys.h"
#include "game/shell/SceneObjects.h"
#include "game/studio/Color_Manager.h"

namespace {

constexpr const char* kScript = "LevelCreater";
constexpr const char* kShapeLists[] = {"thumb", "finger1", "finger2", "finger3", "finger4"};
constexpr const char* kOverlayLists[] = {"thumb_overlay", "finger1_overlay", "finger2_overlay",
                                         "finger3_overlay", "finger4_overlay"};

// The layers of a nail of a tile.
enum NailLayer { kPolish = 0, kPattern = 1, kOverlay = 2, kSticker = 3 };
constexpr int kCaption = 6;

lq::UiImage* image_of(const SceneLookup& scene, lq::Object* object) {
    return scene.component<lq::UiImage>(object, "UiImage");
}

lq::Object* nail_layer(const SceneLookup& scene, lq::Object& tile, int nail, NailLayer layer) {
    return scene.child(scene.child(&tile, static_cast<std::size_t>(nail)),
                       static_cast<std::size_t>(layer));
}

// Null on either side leaves the picture that the template came with.
void show(lq::UiImage* image, const lq::Sprite* sprite) {
    if (image && sprite) image->sprite = sprite;
}

// The store and match play know a picture by its studio name, whether a
// tile shows it or its preview.
std::string name_of(const lq::Sprite* sprite) {
    return sprite ? studio_sprite_name(sprite->name) : std::string();
}

}  // namespace

void LevelCreater::start() {
    lq::Store& store = engine().store();
    // The flag is kept apart from the balance, so a player who has spent down to 0 stars is not
    // given the starting amount again.
    if (store.get_int(store_key::kStarsSet) == 0) {
        store.set_int(store_key::kStarsSet, 1);
        store.set_int(store_key::kStars, kStartingStars);
    }
    show_stars();
    // The flag is written before the setter runs, so from the next start on the store is read
    // instead of drawn anew. A value other than 0 or 1 builds no tiles.
    if (store.get_int(store_key::kFirst) == 0) {
        store.set_int(store_key::kFirst, 1);
        _first_time_setter();
    } else if (store.get_int(store_key::kFirst) == 1) {
        _all_time_Setter();
    }
}

void LevelCreater::show_stars() {
    const SceneLookup scene(engine(), kScript);
    if (auto* text = scene.component<lq::Text>(scene.find("Star_Text"), "Text"))
        text->text = std::to_string(engine().store().get_int(store_key::kStars));
}

// nail must be 1 to 5, the child index within the tile, hence the minus one: 1 gives thumb and 5
// gives finger4.
const LevelCreater::Sprites& LevelCreater::shapes(int nail) const {
    const Sprites* lists[] = {&thumb, &finger1, &finger2, &finger3, &finger4};
    return *lists[nail - 1];
}

const LevelCreater::Sprites& LevelCreater::overlays(int nail) const {
    const Sprites* lists[] = {&thumb_overlay, &finger1_overlay, &finger2_overlay, &finger3_overlay,
                              &finger4_overlay};
    return *lists[nail - 1];
}

// With 4 entries, index 2 gives entry 2, while 7 or -1 is logged and gives entry 0. An empty list
// gives null, which show() ignores.
const lq::Sprite* LevelCreater::entry(const Sprites& list, const char* list_name, int index,
                                      const std::string& key) {
    if (index >= 0 && static_cast<std::size_t>(index) < list.size()) return list[index];
    if (list.empty()) {
        engine().log.line(std::string(kScript) + ": the list " + list_name + " is empty");
        return nullptr;
    }
    engine().log.line(std::string(kScript) + ": " + key + " = " + std::to_string(index) +
                      " is outside " + list_name + " (" + std::to_string(list.size()) +
                      " entries); showing entry 0");
    return list[0];
}

// Callers test level_bg beforehand, as it is dereferenced here. Levels count from 0 in the store
// keys and from 1 on the caption, so level 0 reads "Level 1".
lq::Object* LevelCreater::make_tile(lq::Object& container, int level) {
    lq::Object* tile = engine().instantiate(*level_bg.get(), &container);
    if (!tile) return nullptr;
    tile->set_active(true);
    tile->set_name(store_key::level(level));
    const SceneLookup scene(engine(), kScript);
    if (auto* caption = scene.component<lq::Text>(scene.child(tile, kCaption), "Text"))
        caption->text = "Level " + std::to_string(level + 1);
    return tile;
}

// One index serves all ten lists, so they have to run in parallel: shape 3 shows entry 3 of each
// finger's shapes and of its overlays. The key is used only for the log.
void LevelCreater::show_shape(lq::Object& tile, int shape, const std::string& key) {
    const SceneLookup scene(engine(), kScript);
    for (int nail = 1; nail <= kNailCount; ++nail) {
        show(image_of(scene, scene.child(&tile, static_cast<std::size_t>(nail))),
             entry(shapes(nail), kShapeLists[nail - 1], shape, key));
        show(image_of(scene, nail_layer(scene, tile, nail, kOverlay)),
             entry(overlays(nail), kOverlayLists[nail - 1], shape, key));
    }
}

void LevelCreater::_first_time_setter() {
    lq::Store& store = engine().store();
    // Stored so that later visits rebuild this many tiles, even if Level_No has changed since.
    store.set_int(store_key::kLevels, Level_No);
    if (Level_No < 1) return;
    const SceneLookup scene(engine(), kScript);
    lq::Object* container = scene.find("Container");
    if (!level_bg) scene.log("level_bg names no template");
    if (!container || !level_bg) return;
    Color_Manager* palette = Color_Manager::find(engine(), kScript);
    lq::Random& random = engine().random;
    // The list's size is the bound of the draw; entry() checks the index again before it reads the
    // list.
    auto draw = [&](const Sprites& list) { return random.below(static_cast<int>(list.size())); };

    for (int i = 0; i < Level_No; ++i) {
        lq::Object* tile = make_tile(*container, i);
        if (!tile) return;

        int hand = draw(hands);
        show(image_of(scene, scene.child(tile, 0)),
             entry(hands, "hands", hand, store_key::level_hand(i)));
        store.set_int(store_key::level_hand(i), hand);

        // The shape is drawn by the length of the thumb list and used for all five nails, so a
        // shorter finger list would fall back to its entry 0.
        int shape = draw(thumb);
        show_shape(*tile, shape, store_key::level_nail_style(i));
        store.set_int(store_key::level_nail_style(i), shape);

        // The tints are read back from the images after color_setter() has had the tile, so the
        // store gets the colours on show. A nail without a polish image stores the default colour.
        if (palette) palette->color_setter(*tile);
        for (int k = 1; k <= kNailCount; ++k) {
            lq::UiImage* polish = image_of(scene, nail_layer(scene, *tile, k, kPolish));
            store.set_string(store_key::nail_color(i, k),
                             color_text(polish ? polish->tint : lq::Color{}));
        }

        for (int k = 1; k <= kNailCount; ++k) {
            lq::Object* layer = nail_layer(scene, *tile, k, kPattern);
            const lq::Sprite* pattern = entry(nails_pattern, "nails_pattern", draw(nails_pattern),
                                              store_key::nail_pattern(i, k));
            show(image_of(scene, layer), pattern);
            // The size is the layer's own scale, or 1 by 1 without a layer; later visits put it
            // back on the layer.
            lq::Vec3 size = layer ? layer->transform().local_scale() : lq::Vec3{1, 1, 1};
            store.set_string(store_key::nail_pattern(i, k), name_of(pattern));
            store.set_float(store_key::nail_pattern_size_x(i, k), size.x);
            store.set_float(store_key::nail_pattern_size_y(i, k), size.y);
        }

        // Runs once the patterns are in place, and the pattern tints are read only afterwards, so
        // what gets stored is the outcome of this call.
        if (palette) palette->color_checker(*tile);
        for (int k = 1; k <= kNailCount; ++k) {
            lq::UiImage* pattern = image_of(scene, nail_layer(scene, *tile, k, kPattern));
            store.set_string(store_key::nail_pattern_color(i, k),
                             color_text(pattern ? pattern->tint : lq::Color{}));
        }

        for (int k = 1; k <= kNailCount; ++k) {
            const lq::Sprite* sticker =
                entry(stickers, "stickers", draw(stickers), store_key::nail_sticker(i, k));
            show(image_of(scene, nail_layer(scene, *tile, k, kSticker)), sticker);
            store.set_string(store_key::nail_sticker(i, k), name_of(sticker));
        }
    }
}

// Rebuilds the tiles without drawing anything at random. The count comes from the store and not
// from Level_No, so a tile is made only for a level the first visit counted.
void LevelCreater::_all_time_Setter() {
    lq::Store& store = engine().store();
    int levels = store.get_int(store_key::kLevels);
    if (levels < 1) return;
    const SceneLookup scene(engine(), kScript);
    lq::Object* container = scene.find("Container");
    if (!level_bg) scene.log("level_bg names no template");
    if (!container || !level_bg) return;
    Color_Manager* palette = Color_Manager::find(engine(), kScript);

    for (int i = 0; i < levels; ++i) {
        lq::Object* tile = make_tile(*container, i);
        if (!tile) return;
        show(image_of(scene, scene.child(tile, 0)),
             entry(hands, "hands", store.get_int(store_key::level_hand(i)),
                   store_key::level_hand(i)));
        show_shape(*tile, store.get_int(store_key::level_nail_style(i)),
                   store_key::level_nail_style(i));

        for (int k = 1; k <= kNailCount; ++k) {
            lq::Object* pattern_layer = nail_layer(scene, *tile, k, kPattern);
            lq::UiImage* pattern = image_of(scene, pattern_layer);
            lq::UiImage* polish = image_of(scene, nail_layer(scene, *tile, k, kPolish));
            lq::UiImage* sticker = image_of(scene, nail_layer(scene, *tile, k, kSticker));

            std::string pattern_name = store.get_string(store_key::nail_pattern(i, k));
            // name_of() strips the preview prefix on the list's side, so an entry "preview-dots"
            // matches a stored "dots". A name that is no longer listed leaves the template's
            // picture and scale, and with duplicate names the last entry wins.
            for (const lq::Sprite* p : nails_pattern)
                if (p && name_of(p) == pattern_name && pattern) {
                    pattern->sprite = p;
                    pattern_layer->transform().set_local_scale(
                        {store.get_float(store_key::nail_pattern_size_x(i, k)),
                         store.get_float(store_key::nail_pattern_size_y(i, k)),
                         pattern_layer->transform().local_scale().z});
                }

            std::string sticker_name = store.get_string(store_key::nail_sticker(i, k));
            for (const lq::Sprite* s : stickers)
                if (s && name_of(s) == sticker_name && sticker) sticker->sprite = s;

            // Only the colours remain in this loop, so without a palette the nail just keeps the
            // template's tints.
            if (!palette) continue;
            std::string polish_text = store.get_string(store_key::nail_color(i, k));
            std::string pattern_text = store.get_string(store_key::nail_pattern_color(i, k));
            // The stored text is never parsed back into a colour: each palette entry is turned
            // into text and compared, and the matching entry itself becomes the tint. A colour
            // that has left the palette changes nothing.
            for (lq::Color c : palette->nail_color) {
                std::string text = color_text(c);
                if (polish && text == polish_text) polish->tint = c;
                if (pattern && text == pattern_text) pattern->tint = c;
            }
        }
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
