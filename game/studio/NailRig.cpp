/*
 * Carries out the work on the hand, its nails and their panels that the mode scripts put into
 * sequences. Objects are reached by name through part and by child index through rig_nail and
 * layer, so the scene's names and child order must match the code. choose_tapped_nail sets
 * child_no2, which the zoom, pattern and sticker operations then rely on; isolate_nail leaves one
 * nail active and restore_hand brings the others back. Colour, pattern and sticker choices are
 * read from the button selected in the event system. A missing object or a list that is too short
 * usually means that step is skipped.
 */
#include "game/studio/NailRig.h"

#include <string>

#include "engine/fx/particle_system.h"
#include "engine/input/box_collider.h"
#include "engine/render/hold_detail.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime/engine.h"
#include "engine/scene/registry.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_image.h"
#include "game/shell/FlatTweens.h"
#include "game/shell/GameManager.h"
#include "game/shell/GetName.h"
#include "game/shell/ShellSounds.h"
#include "game/studio/Color_Manager.h"
#include "game/studio/FollowMouse.h"
#include "game/studio/GameViewController.h"
#include "game/studio/Pattern_Scaler_Script.h"
#include "game/studio/RenderTexturePainter.h"

namespace {
// This helper and the two below accept null, so a lookup's result can be passed in without a test.
void set_sprite(lq::Object* o, const lq::Sprite* sprite) {
    if (!o) return;
    if (auto* r = o->get<lq::SpriteRenderer>()) r->sprite = sprite;
}
void set_renderer(lq::Object* o, bool on) {
    if (!o) return;
    if (auto* r = o->get<lq::SpriteRenderer>()) r->set_enabled(on);
}
// Works for scene sprites and for panel images alike: whichever of the two components is there
// takes the colour.
void tint(lq::Object* o, lq::Color c) {
    if (!o) return;
    if (auto* r = o->get<lq::SpriteRenderer>()) r->tint = c;
    if (auto* image = o->get<lq::UiImage>()) image->tint = c;
}

// What a pattern button's window shows behind its pattern: deep plum behind
// light patterns (the scene's start, for the white ones), near white
// behind dark ones, so every pattern stands out from its button.
lq::Color pattern_backing(lq::Color pattern) {
    // A weighted brightness: for components from 0 to 1, white gives 1, pure green 0.7152 and pure
    // blue only 0.0722, so a strong blue counts as much darker than a strong green.
    const float light = 0.2126f * pattern.r + 0.7152f * pattern.g + 0.0722f * pattern.b;
    return light >= rig::kDarkPatternBelow ? rig::kBehindLightPattern : rig::kBehindDarkPattern;
}
}  // namespace

void NailRig::awake() {
    // Taken by reference, so the assignment changes the manager's own string. A mode that is
    // already set is kept; only an empty one is filled from the script.
    std::string& mode = GameManager::Instance().mode;
    if (mode.empty()) mode = paint_mode();
}

// Searches the names met before, then the scene. An entry whose object is gone, or was not found
// earlier, does not end the search: the loop passes it and the scene is asked again, so an object
// that appears later is still found.
lq::Object* NailRig::part(std::string_view name) {
    for (auto& [known, ref] : parts_)
        if (known == name)
            if (lq::Object* o = ref.get()) return o;
    lq::Object* found = scene().find(name);
    parts_.emplace_back(std::string(name), found);
    return found;
}

// A nail's number is its child index under Main_Hand, so reordering those children in the scene
// changes which nail is meant. Negative numbers are refused before the cast would make them huge.
lq::Object* NailRig::rig_nail(int i) {
    lq::Object* hand = part("Main_Hand");
    if (!hand || i < 0) return nullptr;
    return scene().child(hand, static_cast<std::size_t>(i));
}

lq::Object* NailRig::layer(int i, int child) {
    return scene().child(rig_nail(i), static_cast<std::size_t>(child));
}

// Both lists must reach nail i. On false, low and high are left untouched, so the caller must not
// use them.
bool NailRig::sticker_box(int i, lq::Vec2& low, lq::Vec2& high) const {
    auto at = static_cast<std::size_t>(i);
    if (i < 0 || at >= sticker_rect_low.size() || at >= sticker_rect_high.size()) return false;
    low = sticker_rect_low[at];
    high = sticker_rect_high[at];
    return true;
}

// i must lie in 0 to 4, the thumb first. The textures and overlays below use the same order, so
// one nail number fits all three.
const NailRig::Sprites& NailRig::shape_sprites(int i) const {
    const Sprites* tables[] = {&thumb, &finger1, &finger2, &finger3, &finger4};
    return *tables[i];
}
const NailRig::Textures& NailRig::shape_textures(int i) const {
    const Textures* tables[] = {&thumb_tex, &finger1_tex, &finger2_tex, &finger3_tex, &finger4_tex};
    return *tables[i];
}
const NailRig::Sprites& NailRig::shape_overlays(int i) const {
    const Sprites* tables[] = {&thumb_overlay, &finger1_overlay, &finger2_overlay, &finger3_overlay,
                               &finger4_overlay};
    return *tables[i];
}

void NailRig::change_hand() {
    lq::Object* hand = part("Main_Hand");
    auto* renderer = hand ? hand->get<lq::SpriteRenderer>() : nullptr;
    if (!renderer) return;
    // The hands cycle by the name of the one showing, whatever the scene
    // started with; an unknown picture leaves the hand alone.
    const std::string shown = renderer->sprite_name();
    // The index of the next hand: hand-1 leads to index 1, hand-2 to 2, and hand-3 wraps round to
    // 0.
    std::size_t k;
    if (shown == "hand-1")
        k = 1;
    else if (shown == "hand-2")
        k = 2;
    else if (shown == "hand-3")
        k = 0;
    else
        return;
    // Entry f here belongs to entry f of piece_names, so both arrays must keep the same order. A
    // piece whose list is too short keeps its picture while the others change.
    const Sprites* pieces[] = {&thumb_hand_color, &finger1_hand_color, &finger2_hand_color,
                               &finger3_hand_color, &finger4_hand_color};
    const char* piece_names[] = {"M_T", "M_F1", "M_F2", "M_F3", "M_F4"};
    if (k < hands.size()) renderer->sprite = hands[k];
    for (int f = 0; f < rig::kNails; ++f)
        if (k < pieces[f]->size()) set_sprite(part(piece_names[f]), (*pieces[f])[k]);
}

void NailRig::change_nail_shape(bool sparkle) {
    // nail holds the shape to show next, not the one on show: it is shown first and then advanced,
    // and after kShapes - 1 it returns to 0.
    show_shape(nail);
    nail = nail < rig::kShapes - 1 ? nail + 1 : 0;
    if (!sparkle) return;
    for (int i = 0; i < rig::kNails; ++i)
        if (lq::Object* sparkle = layer(i, rig::kHighlight))
            if (auto* particles = sparkle->get<lq::ParticleSystem>()) particles->play();
}

void NailRig::show_shape(int shape) {
    const auto s = static_cast<std::size_t>(shape);
    for (int i = 0; i < rig::kNails; ++i) {
        lq::Object* layer_shape = layer(i, rig::kShape);
        // Each table is tested for its own length, so a shape without an overlay for this nail
        // still changes its sprite and its polish mask.
        if (s < shape_sprites(i).size()) {
            const lq::Sprite* sprite = shape_sprites(i)[s];
            set_sprite(layer_shape, sprite);
            // The mask takes the same sprite as the shape, so what it cuts out keeps to the new
            // outline.
            if (lq::Object* mask = layer_shape ? layer_shape->child(rig::kShapeMask) : nullptr)
                if (auto* m = mask->get<lq::SpriteMask>()) m->sprite = sprite;
        }
        if (s < shape_overlays(i).size()) set_sprite(layer(i, rig::kOverlay), shape_overlays(i)[s]);
        // The surface hands the mask on to the material that shows it.
        if (s < shape_textures(i).size())
            if (auto* surface = scene().component<RenderTexturePainter>(
                    scene().child(layer(i, rig::kPolishHolder), rig::kPolishSurface),
                    "RenderTexturePainter"))
                surface->maskTexture(shape_textures(i)[s]);
    }
}

// Nail 0 stands for all of them, because show_shape gives every nail the same shape number. The
// result is -1 when its sprite is not in the thumb's table or there is no renderer.
int NailRig::shown_shape() {
    lq::Object* shape = layer(0, rig::kShape);
    auto* renderer = shape ? shape->get<lq::SpriteRenderer>() : nullptr;
    const Sprites& table = shape_sprites(0);
    for (std::size_t s = 0; renderer && s < table.size(); ++s)
        if (table[s] == renderer->sprite) return static_cast<int>(s);
    return -1;
}

void NailRig::change_background() {
    if (static_cast<std::size_t>(bg_no) < bgz.size()) {
        set_sprite(part("Bg"), bgz[static_cast<std::size_t>(bg_no)]);
        ++bg_no;
    }
    // With three backgrounds, bg_no becomes 3 after the last one is shown and returns to 0 at
    // once, ready for the next press. With an empty list it stays 0 and the background is left
    // alone.
    if (static_cast<std::size_t>(bg_no) == bgz.size()) bg_no = 0;
}

// When no child carries the tapped name, child_no2 keeps its earlier value and the result is
// false.
bool NailRig::choose_tapped_nail() {
    lq::Object* hand = part("Main_Hand");
    if (!hand) return false;
    for (std::size_t i = 0; i < hand->child_count(); ++i)
        if (hand->child(i)->name() == GetName::clickedCardName) {
            child_no2 = static_cast<int>(i);
            return true;
        }
    return false;
}

void NailRig::stop_highlights() {
    for (int i = 0; i < rig::kNails; ++i)
        if (lq::Object* sparkle = layer(i, rig::kHighlight))
            if (auto* particles = sparkle->get<lq::ParticleSystem>()) particles->stop();
}

void NailRig::hold_other_nails(bool on) {
    lq::Object* hand = part("Main_Hand");
    if (!hand) return;
    for (std::size_t i = 0; i < hand->child_count(); ++i) {
        lq::Object& n = *hand->child(i);
        // Depends on child_no2, so the nail must be chosen before the others are held.
        const bool hold = on && static_cast<int>(i) != child_no2;
        auto* h = n.get<lq::HoldDetail>();
        // The component is added only when a nail first has to be held. Later calls switch the
        // same one on and off.
        if (!h && !hold) continue;
        if (!h) h = &n.add<lq::HoldDetail>();
        h->set_enabled(hold);
    }
}

void NailRig::zoom_onto_nail() {
    lq::Object* hand = part("Main_Hand");
    auto i = static_cast<std::size_t>(child_no2);
    // A nail without both a position and a rotation leaves the hand as it is; the cast makes a
    // negative child_no2 fail here too.
    if (!hand || i >= nail_pos.size() || i >= nail_rot.size()) return;
    hold_other_nails(true);
    // Turn, scale and move share one duration and a linear ease, so they start and end together.
    engine().tweens.add(lq::tween::rotate(*hand, nail_rot[i])
                            .shortest_angle()
                            .duration(rig::kZoomSeconds)
                            .ease(lq::Ease::Linear));
    engine().tweens.add(scale_keeping_z(*hand, {rig::kZoomScale.x, rig::kZoomScale.y})
                            .duration(rig::kZoomSeconds)
                            .ease(lq::Ease::Linear));
    engine().tweens.add(lq::tween::move_local(*hand, {nail_pos[i].x, nail_pos[i].y, 0})
                            .duration(rig::kZoomSeconds)
                            .ease(lq::Ease::Linear));
}

void NailRig::isolate_nail() {
    lq::Object* hand = part("Main_Hand");
    if (!hand) return;
    for (std::size_t i = 0; i < hand->child_count(); ++i) {
        lq::Object& n = *hand->child(i);
        if (n.name() == GetName::clickedCardName) {
            set_renderer(n.child(rig::kMarker), true);
            // Without its button the open nail cannot be tapped open again while it is being
            // decorated.
            set_tap(n, false, false);
            child_no = static_cast<int>(i);
        } else {
            n.set_active(false);
        }
    }
    // When no name matched, the loop has switched every nail off; the nail opened last, still in
    // child_no, is then switched on so that the hand is not left empty.
    if (lq::Object* chosen = hand->child(static_cast<std::size_t>(child_no)))
        chosen->set_active(true);
}

void NailRig::zoom_back() {
    if (lq::Object* hand = part("Main_Hand")) {
        engine().tweens.add(lq::tween::move_local(*hand, rig::kRestPosition)
                                .duration(rig::kZoomSeconds)
                                .ease(lq::Ease::Linear));
        engine().tweens.add(
            lq::tween::rotate(*hand, {0, 0, 0}).duration(rig::kZoomSeconds).ease(lq::Ease::Linear));
        engine().tweens.add(scale_keeping_z(*hand, {rig::kRestScale.x, rig::kRestScale.y})
                                .duration(rig::kZoomSeconds)
                                .ease(lq::Ease::Linear));
    }
    // The brush stops following at once, while the hand is still moving back.
    set_follow_pointer(false);
}

void NailRig::restore_hand(bool hide_nail_sprites) {
    lq::Object* hand = part("Main_Hand");
    if (!hand) return;
    hold_other_nails(false);
    for (std::size_t i = 0; i < hand->child_count(); ++i) {
        lq::Object& n = *hand->child(i);
        // Painting is switched off for every nail before it becomes active again, so a touch on
        // the whole hand leaves no polish.
        set_painting(static_cast<int>(i), false);
        n.set_active(true);
        // This is the renderer on the nail object itself; the shape, pattern and sticker layers
        // below it are not touched.
        if (hide_nail_sprites) set_renderer(&n, false);
        set_renderer(n.child(rig::kMarker), false);
        set_tap(n, true, true);
    }
}

void NailRig::tint_brush_as_pen(int i) {
    lq::Object* b = brush.get();
    lq::Object* surface = scene().child(layer(i, rig::kPolishHolder), rig::kPolishSurface);
    auto* painter = surface ? surface->get<RenderTexturePainter>() : nullptr;
    if (!b || !painter) return;
    // The brush shows its colour on children 0 and 2, as in show_polish_colour; child 1 keeps its
    // own look.
    for (std::size_t c : {0u, 2u}) tint(b->child(c), painter->current_pen_color());
}

void NailRig::set_polish_colour() {
    lq::Object* button = pressed_button();
    lq::Object* swatch = button ? button->child(1) : nullptr;
    auto* image = swatch ? swatch->get<lq::UiImage>() : nullptr;
    if (!image) {
        scene().log("the pressed polish button has no colour image on child 1");
        return;
    }
    polish_select = image->tint;
    // After isolation the edited nail's surface is the only one active.
    for (int i = 0; i < rig::kNails; ++i) {
        lq::Object* surface = scene().child(layer(i, rig::kPolishHolder), rig::kPolishSurface);
        if (!surface || !surface->active_in_hierarchy()) continue;
        if (auto* painter = surface->get<RenderTexturePainter>()) {
            painter->penColor(polish_select);
            break;
        }
    }
    // The brush and plate show the colour even when no active surface was there to take it.
    show_polish_colour(polish_select);
}

// take_back calls this with an earlier colour, so polish_select has to be set here as well to
// follow an undo.
void NailRig::show_polish_colour(lq::Color colour) {
    polish_select = colour;
    lq::Object* b = brush.get();
    lq::Object* plate = part("Plate");
    lq::Object* plate_face = plate ? plate->child(0) : nullptr;
    for (lq::Object* holder : {b, plate_face})
        if (holder) {
            tint(holder->child(0), colour);
            tint(holder->child(2), colour);
        }
}

void NailRig::set_pattern() {
    // Switched on again here because leaving the pattern page with Done switches it off.
    if (lq::Object* check = part("PatternScaleCheck"))
        if (auto* sizing = check->get<Pattern_Scaler_Script>()) sizing->set_enabled(true);
    lq::Object* button = pressed_button();
    lq::Object* icon = button ? button->child(0) : nullptr;
    auto* image = icon ? icon->get<lq::UiImage>() : nullptr;
    if (!image) return;
    // The icon's sprite name is the link between button and pattern: nails_pattern must hold a
    // sprite of the same name, otherwise the nail keeps the pattern it has.
    const std::string name = image->sprite_name();
    lq::Object* pattern = layer(child_no2, rig::kPattern);
    auto* renderer = pattern ? pattern->get<lq::SpriteRenderer>() : nullptr;
    if (!renderer) return;
    // The loop runs to the end, so if two sprites share the name, the later one stays.
    for (const lq::Sprite* sprite : nails_pattern)
        if (sprite && sprite->name == name) {
            renderer->sprite = sprite;
            renderer->set_enabled(true);
        }
}

void NailRig::set_pattern_colour() {
    lq::Object* button = pressed_button();
    lq::Object* swatch = button ? button->child(1) : nullptr;
    auto* image = swatch ? swatch->get<lq::UiImage>() : nullptr;
    if (!image) return;
    const lq::Color colour = image->tint;
    // The tint is set even while the pattern is hidden, and set_pattern does not reset it, so a
    // colour chosen first shows as soon as a pattern is chosen.
    tint(layer(child_no2, rig::kPattern), colour);
    preview_pattern_colour(colour);
}

// The pattern choices preview the colour they would be drawn in.
void NailRig::preview_pattern_colour(lq::Color colour) {
    if (lq::Object* panel = pattern_panel.get())
        for (std::size_t j = 0; j < panel->child_count(); ++j) {
            lq::Object* button = panel->child(j);
            // The panel's done button shows no pattern and keeps its look.
            lq::Object* pattern = button->child(0);
            if (!pattern) continue;
            tint(pattern, colour);
            tint(button, pattern_backing(colour));
        }
}

void NailRig::set_sticker() {
    lq::Object* sticker = layer(child_no2, rig::kSticker);
    if (!sticker) return;
    auto at = static_cast<std::size_t>(child_no2);
    // Each choice begins with the sticker hidden and moved to its starting place, so it does not
    // appear where the last one was dropped. It is shown again only when a sprite of the button's
    // name is found.
    set_renderer(sticker, false);
    if (at < sticker_pos.size())
        sticker->transform().set_local_position({sticker_pos[at].x, sticker_pos[at].y, 0});
    // The mode's own override decides which drag the sticker gets, so it is asked before the
    // sticker can be shown.
    ensure_sticker_drag(*sticker);
    lq::Object* button = pressed_button();
    // The picture sits on the sticker button itself, not on its child 0 as with the pattern
    // buttons.
    auto* image = button ? button->get<lq::UiImage>() : nullptr;
    if (!image) return;
    const std::string name = image->sprite_name();
    for (const lq::Sprite* sprite : stickers)
        if (sprite && sprite->name == name) {
            set_sprite(sticker, sprite);
            set_renderer(sticker, true);
            set_sprite(layer(child_no2, rig::kStickerGuide), sprite);
        }
}

// Painting is on for a nail exactly while the controller on its polish holder is enabled; a nail
// without one is skipped.
void NailRig::set_painting(int i, bool on) {
    if (auto* controller = scene().component<GameViewController>(layer(i, rig::kPolishHolder),
                                                                 "GameViewController"))
        controller->set_enabled(on);
}

void NailRig::colour_panels_from_palette(const Color_Manager* palette) {
    lq::Object* polish = polish_panel.get();
    if (!palette || !polish) return;
    // The pattern colour buttons sit one level deeper, under the first child of their panel.
    lq::Object* colour_buttons = pattern_color_panel ? pattern_color_panel->child(0) : nullptr;
    for (std::size_t j = 0; j < polish->child_count(); ++j) {
        lq::Object* button = polish->child(j);
        // A child without a swatch (the panel's done button) is no colour.
        if (!button->child(1)) continue;
        if (j >= palette->nail_color.size()) {
            scene().log("the palette has no colour for polish button " + std::to_string(j));
            continue;
        }
        // Palette and buttons share the child index, and a child without a swatch still uses up
        // its number: with the done button at 3, nail_color[3] is not used and button 4 takes
        // nail_color[4].
        const lq::Color c = palette->nail_color[j];
        tint(button->child(0), c);
        tint(button->child(1), c);
        if (colour_buttons) tint(scene().child(colour_buttons->child(j), 1), c);
    }
}

// Null for selected matches no button, so every cover is switched on and none shows as chosen.
void NailRig::mark_polish_buttons(const lq::Object* selected) {
    lq::Object* panel = polish_panel.get();
    if (!panel) return;
    for (std::size_t j = 0; j < panel->child_count(); ++j) {
        lq::Object* button = panel->child(j);
        if (lq::Object* cover = button->child(0))
            if (auto* image = cover->get<lq::UiImage>()) image->set_enabled(button != selected);
    }
}

// Switched off, the brush leaves the pointer router through FollowMouse's on_disable and stays
// where it stands.
void NailRig::set_follow_pointer(bool on) {
    if (lq::Object* b = brush.get())
        if (auto* follow = b->get<FollowMouse>()) follow->set_enabled(on);
}

void NailRig::set_tap(lq::Object& o, bool button_on, bool collider_on) {
    if (auto* button = o.get<lq::Button>()) button->set_enabled(button_on);
    if (auto* collider = o.get<lq::BoxCollider>()) collider->set_enabled(collider_on);
}

// The pressed button is whatever the event system holds as selected, so this must be asked while
// that press is being handled. Callers have to expect null.
lq::Object* NailRig::pressed_button() {
    auto* events = engine().service<lq::EventSystem>();
    return events ? events->selected() : nullptr;
}

LQ_REGISTER(NailRig) {
    // These operations are virtual, so calling one through its pointer on a Free_Mode_Script runs
    // that class's version, with the button sound first.
    r.op("fingers_btn", &NailRig::fingers_btn)
        .op("polish_color", &NailRig::polish_color)
        .op("pattern_btn", &NailRig::pattern_btn)
        .op("pattern_color_btn", &NailRig::pattern_color_btn)
        .op("sticker_btn", &NailRig::sticker_btn);
}
