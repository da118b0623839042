/*
 * Puts a colour symbol on the design screen's polish and pattern-colour buttons, once, when the
 * screen starts. The palette index j ties everything together: it selects the colour, whose name
 * entry gives the sprite, and the button in each panel that receives it. A setting changed later
 * has no effect on buttons already started.
 */
#include "game/studio/ColourNameMarks.h"

#include <memory>
#include <string>

#include "engine/assets/asset_library.h"
#include "engine/scene/registry.h"
#include "engine/ui/ui_image.h"
#include "game/shell/ColourNamesSetting.h"
#include "game/shell/SceneObjects.h"
#include "game/studio/Color_Manager.h"
#include "game/studio/ColourNames.h"

namespace {

void mark(lq::Object& button, const lq::Sprite* symbol, float size, float drop) {
    lq::Object& mark = button.add_child(std::make_unique<lq::Object>(ColourNameMarks::kSymbol));
    // `drop` counts downwards, so 16 becomes a local y of -16.
    mark.transform().set_local_position({0, -drop, 0});
    auto& image = mark.add<lq::UiImage>();
    image.sprite = symbol;
    image.size = {size, size};
    // Otherwise the symbol could catch taps meant for the button under it.
    image.raycast_target = false;
}

}  // namespace

void ColourNameMarks::start() {
    if (!colour_names_on(engine())) return;
    SceneLookup scene(*this);
    const Color_Manager* palette = Color_Manager::find(engine(), "ColourNameMarks");
    auto* assets = engine().service<lq::AssetLibrary>();
    if (!palette || !assets) return;
    lq::Object* swatches = pattern_color_panel ? pattern_color_panel->child(0) : nullptr;
    for (std::size_t j = 0; j < palette->nail_color.size(); ++j) {
        const ColourName* name = colour_name_of(palette->nail_color[j]);
        if (!name) {
            scene.log("palette colour " + std::to_string(j) + " has no colour name");
            // Only this colour is skipped; j still advances, so later symbols stay on their own
            // buttons.
            continue;
        }
        const lq::Sprite* symbol = assets->sprite(name->symbol);
        lq::Object* polish = polish_panel ? polish_panel->child(j) : nullptr;
        // Without a bottle at child 1, the added symbol could itself become child 1.
        if (polish && polish->child(1)) mark(*polish, symbol, kPolishSize, kPolishDrop);
        if (lq::Object* swatch = swatches ? swatches->child(j) : nullptr)
            mark(*swatch, symbol, kSwatchSize, 0);
    }
}

LQ_REGISTER(ColourNameMarks) {
    r.field("polish_panel", &ColourNameMarks::polish_panel)
        .field("pattern_color_panel", &ColourNameMarks::pattern_color_panel);
}
