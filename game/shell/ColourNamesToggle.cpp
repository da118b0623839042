/*
 * The switch holds no state of its own: start and toggle both end in show_state, which reads the
 * setting from the store and picks the sprite and the label to match.
 */
#include "game/shell/ColourNamesToggle.h"

#include "engine/assets/asset_library.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/registry.h"
#include "engine/ui/text.h"
#include "game/shell/ColourNamesSetting.h"
#include "game/shell/SceneObjects.h"
#include "game/shell/ShellSounds.h"

void ColourNamesToggle::start() {
    show_state();
}

void ColourNamesToggle::toggle() {
    play_button_sound(SceneLookup(*this));
    // Written before show_state runs, since that reads the setting back.
    set_colour_names_on(engine(), !colour_names_on(engine()));
    show_state();
}

void ColourNamesToggle::show_state() {
    const bool on = colour_names_on(engine());
    // Without the library or a renderer only the picture is skipped; the label is still set.
    if (auto* assets = engine().service<lq::AssetLibrary>())
        if (auto* renderer = object().get<lq::SpriteRenderer>())
            renderer->sprite = assets->sprite(on ? kOnSprite : kOffSprite);
    // An unset label and an object without a Text both end up null here and are logged.
    if (lq::Text* text = label ? label->get<lq::Text>() : nullptr)
        text->say(on ? kOnLabel : kOffLabel);
    else
        SceneLookup(*this).log("the colour-names switch has no label to say its state");
}

LQ_REGISTER(ColourNamesToggle) {
    r.field("label", &ColourNamesToggle::label).op("toggle", &ColourNamesToggle::toggle);
}
