#include "game/match/HintColourNames.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/assets/asset_library.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/registry.h"
#include "engine/ui/text.h"
#include "game/match/MatchHint.h"
#include "game/match/Match_Mode_Script.h"
#include "game/shell/ColourNamesSetting.h"
#include "game/studio/ColourNames.h"

namespace {

// Nail-local places and sizes (a hint nail is about 1.1 x 1.9 units): the
// polish symbol on the upper part, the pattern's smaller below it, both
// clear of the sticker near the tip's opposite end, over every layer.
constexpr lq::Vec3 kPolishAt{0, 0.22f, 0}, kPatternAt{0, -0.08f, 0};
constexpr float kPolishScale = 1.0f, kPatternScale = 0.7f;
// The whole hand's nails are a fraction of the single nail's size; their
// symbols are drawn larger against them to stay legible.
constexpr float kWholeHandBoost = 1.6f;
constexpr int kOverTheNail = 109;

// The colour the layer shows, when it shows anything.
const ColourName* shown_colour(lq::Object* layer) {
    lq::Color colour;
    if (!layer || !layer->active_in_hierarchy() || !hint::colour_of(layer, colour)) return nullptr;
    auto* renderer = layer->get<lq::SpriteRenderer>();
    if (renderer && (!renderer->enabled() || !renderer->sprite)) return nullptr;
    return colour_name_of(colour);
}

lq::SpriteRenderer& symbol_on(lq::Object& nail, const char* name, lq::Vec3 at) {
    lq::Object* symbol = nail.find_child(name);
    if (!symbol) {
        symbol = &nail.add_child(std::make_unique<lq::Object>(name));
        symbol->transform().set_local_position(at);
        symbol->add<lq::SpriteRenderer>().sorting_order = kOverTheNail;
    }
    return *symbol->get<lq::SpriteRenderer>();
}

// The views are scaled unevenly; the symbol is kept round within them.
void keep_round(lq::Object& symbol, float size) {
    lq::Vec3 parent =
        symbol.parent() ? symbol.parent()->transform().lossy_scale() : lq::Vec3{1, 1, 1};
    float smaller = std::min(parent.x, parent.y);
    if (parent.x <= 0 || parent.y <= 0) return;
    symbol.transform().set_local_scale({size * smaller / parent.x, size * smaller / parent.y, 1});
}

}  // namespace

void HintColourNames::start() {
    on_ = colour_names_on(engine());
    if (lq::Object* text = names.get()) text->set_active(false);
}

void HintColourNames::update() {
    if (!on_ || !hint) return;
    lq::Object* single_view = hint->child(hint::kSingleNail);
    for (int i = 0; i < 5; ++i) {
        show_symbols(hint::whole_hand_nail(hint.get(), i), kWholeHandBoost);
        show_symbols(hint::single_nail(single_view, i), 1);
    }
    show_names();
}

void HintColourNames::show_symbols(lq::Object* nail, float boost) {
    if (!nail) return;
    auto* assets = engine().service<lq::AssetLibrary>();
    if (!assets) return;
    struct Mark {
        const char* name;
        int layer;
        lq::Vec3 at;
        float scale;
    } marks[] = {{kPolishSymbol, hint::kPolish, kPolishAt, kPolishScale},
                 {kPatternSymbol, hint::kPattern, kPatternAt, kPatternScale}};
    for (const Mark& m : marks) {
        const ColourName* colour = shown_colour(hint::layer(nail, m.layer));
        lq::SpriteRenderer& symbol = symbol_on(*nail, m.name, m.at);
        symbol.set_enabled(colour != nullptr);
        if (!colour) continue;
        if (symbol.sprite_name() != colour->symbol) symbol.sprite = assets->sprite(colour->symbol);
        keep_round(symbol.object(), m.scale * boost);
    }
}

// The open nail's colours, named while the hint is enlarged.
void HintColourNames::show_names() {
    lq::Object* text_object = names.get();
    lq::Text* text = text_object ? text_object->get<lq::Text>() : nullptr;
    if (!text) return;
    auto* mode = engine().find_only<Match_Mode_Script>("HintColourNames");
    lq::Object* single_view = hint->child(hint::kSingleNail);
    lq::Object* open = nullptr;
    for (int i = 0; i < 5 && single_view && single_view->active_in_hierarchy(); ++i) {
        lq::Object* slot = single_view->child(static_cast<std::size_t>(i));
        if (slot && slot->active_self()) open = hint::single_nail(single_view, i);
    }
    const bool enlarged = mode && mode->a == 1;
    std::string said;
    if (open && enlarged) {
        if (const ColourName* polish = shown_colour(hint::layer(open, hint::kPolish)))
            said = lq::tr(engine(), {"match.hint_polish", "Polish: {colour}"},
                          {{"colour", lq::tr(engine(), polish->name)}});
        if (const ColourName* pattern = shown_colour(hint::layer(open, hint::kPattern)))
            said += std::string(said.empty() ? "" : "\n") +
                    lq::tr(engine(), {"match.hint_pattern", "Pattern: {colour}"},
                           {{"colour", lq::tr(engine(), pattern->name)}});
    }
    text->text = said;
    text_object->set_active(!said.empty());
}

LQ_REGISTER(HintColourNames) {
    r.field("hint", &HintColourNames::hint).field("names", &HintColourNames::names);
}
