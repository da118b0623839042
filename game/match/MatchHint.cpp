/*
 * Dresses the hint with the target design and offers lookups for its nails, layers, colours and
 * pictures. dress turns the target's hand and shape names into table indices, then paints each of
 * the five nails twice, on the whole hand and in the single-nail view, so the two always agree. A
 * name that isn't found or an object that is missing leaves that part as it was. The lookups pass
 * null along, so they can be chained without checks.
 */
#include "game/match/MatchHint.h"

#include <vector>

#include "engine/render/sprite.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/ui/ui_image.h"
#include "game/shell/ColorText.h"
#include "game/studio/Color_Manager.h"
#include "game/studio/NailRig.h"
#include "game/studio/Pattern_Scaler_Script.h"

namespace hint {

namespace {

lq::Object* child(lq::Object* parent, std::size_t index) {
    return parent ? parent->child(index) : nullptr;
}

// The index of the entry named `name`, or -1.
int index_named(const NailRig::Sprites& table, const std::string& name) {
    // Returns an index and not the sprite, because the hand and shape positions are reused in
    // parallel tables for the fingers.
    for (std::size_t k = 0; k < table.size(); ++k)
        if (table[k] && table[k]->name == name) return static_cast<int>(k);
    return -1;
}

const lq::Sprite* entry(const NailRig::Sprites& table, int k) {
    // An index of -1 or past the end gives null, which show ignores. There is no fallback to entry
    // 0, so a wrong picture is never passed off as the target.
    return k >= 0 && static_cast<std::size_t>(k) < table.size() ? table[k] : nullptr;
}

const lq::Sprite* named(const NailRig::Sprites& table, const std::string& name) {
    return entry(table, index_named(table, name));
}

void show(lq::Object* object, const lq::Sprite* sprite) {
    if (!object || !sprite) return;
    // The same call serves renderers, UI images and masks, so callers needn't know which component
    // a layer carries.
    if (auto* r = object->get<lq::SpriteRenderer>()) r->sprite = sprite;
    if (auto* image = object->get<lq::UiImage>()) image->sprite = sprite;
    if (auto* mask = object->get<lq::SpriteMask>()) mask->sprite = sprite;
}

// On false, out is left untouched, so callers must test the result before using the colour.
bool palette_colour(const Color_Manager* palette, const std::string& text, lq::Color& out) {
    if (!palette) return false;
    for (const lq::Color& c : palette->nail_color)
        if (color_text(c) == text) {
            out = c;
            return true;
        }
    return false;
}

void dress_nail(lq::Object* nail, int finger, int shape, const NailTarget& target,
                const NailRig& tables, const Color_Manager* palette) {
    if (!nail) return;
    const lq::Sprite* shape_sprite = entry(tables.shape_sprites(finger), shape);
    show(nail, shape_sprite);
    show(layer(nail, kOverlay), entry(tables.shape_overlays(finger), shape));
    // The mask takes the same sprite as the nail, so the masked area follows the nail's outline.
    show(layer(nail, kMask), shape_sprite);
    lq::Color c;
    if (palette_colour(palette, target.polish_color, c)) set_colour(layer(nail, kPolish), c);
    show(layer(nail, kPattern), named(tables.nails_pattern, target.pattern));
    // The pattern at the size, against its nail, that the player's nail
    // shows in the middle of the sizes judged right.
    if (lq::Object* pattern = layer(nail, kPattern)) {
        const float size =
            (Pattern_Scaler_Script::kRightLow + Pattern_Scaler_Script::kRightHigh) / 2;
        pattern->transform().set_local_scale({size, size, pattern->transform().local_scale().z});
    }
    if (palette_colour(palette, target.pattern_color, c)) set_colour(layer(nail, kPattern), c);
    show(layer(nail, kSticker), named(tables.stickers, target.sticker));
}

}  // namespace

lq::Object* whole_hand_nail(lq::Object* hint, int i) {
    // The whole hand's child 0 is the hand picture, so finger i sits at kFirstFinger + i, and the
    // nail is that finger's child 0.
    return child(child(child(hint, kWholeHand), kFirstFinger + static_cast<std::size_t>(i)), 0);
}

lq::Object* single_nail(lq::Object* single_view, int i) {
    // This view has no hand picture in front, so nail 0 is under child 0 with no offset.
    return child(child(single_view, static_cast<std::size_t>(i)), 0);
}

lq::Object* layer(lq::Object* nail, int index) {
    return child(nail, static_cast<std::size_t>(index));
}

// False means there is no colour to read, which a caller could not tell from the value of out
// alone.
bool colour_of(const lq::Object* object, lq::Color& out) {
    if (!object) return false;
    auto* coloured = object->get<lq::Colored>();
    if (!coloured) return false;
    out = coloured->color();
    return true;
}

void set_colour(lq::Object* object, lq::Color colour) {
    if (!object) return;
    if (auto* coloured = object->get<lq::Colored>()) coloured->set_color(colour);
}

std::string sprite_name_of(const lq::Object* object) {
    if (!object) return {};
    // A sprite renderer takes precedence over a UI image. An object with neither, or an image with
    // no sprite, gives an empty name.
    if (auto* r = object->get<lq::SpriteRenderer>()) return r->sprite_name();
    if (auto* image = object->get<lq::UiImage>()) return image->sprite ? image->sprite->name : "";
    return {};
}

void dress(lq::Object& hint, const MatchTarget& target, const NailRig& tables,
           const Color_Manager* palette) {
    // If the hand's name is unknown, skin is -1 and the hand and finger pieces keep their
    // pictures, while the nails are still dressed.
    const int skin = index_named(tables.hands, target.hand);
    const NailRig::Sprites* pieces[] = {&tables.thumb_hand_color, &tables.finger1_hand_color,
                                        &tables.finger2_hand_color, &tables.finger3_hand_color,
                                        &tables.finger4_hand_color};
    lq::Object* whole = child(&hint, kWholeHand);
    show(child(whole, 0), entry(tables.hands, skin));
    // The shape is looked up in the thumb's table, and its index then picks the shape and overlay
    // for all five fingers, so those tables must keep the same order.
    const int shape = index_named(tables.thumb, target.shape);
    lq::Object* single_view = child(&hint, kSingleNail);
    for (int i = 0; i < 5; ++i) {
        show(child(whole, kFirstFinger + static_cast<std::size_t>(i)), entry(*pieces[i], skin));
        const NailTarget& nail = target.nails[static_cast<std::size_t>(i)];
        dress_nail(whole_hand_nail(&hint, i), i, shape, nail, tables, palette);
        dress_nail(single_nail(single_view, i), i, shape, nail, tables, palette);
    }
}

}  // namespace hint
