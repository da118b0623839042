#pragma once
// What every correct play stands on: waiting for the screen to stop moving,
// looking for what to tap, taking a popup away, and one failure said in
// words. A play returns "" when it came to its end, else what went wrong.
#include <functional>
#include <string>

#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_image.h"
#include "tests/game/fingers/game_in_process.h"

namespace fingers {

inline const char* const kNailNames[] = {"Main_Thumb", "Main_Finger1", "Main_Finger2",
                                         "Main_Finger3", "Main_Finger4"};

// Plays until no move has held the presses for 0.4 s, so that the slides
// a move ends with (a panel coming in) are over too; false when one is
// still under way after `seconds`.
inline bool settle(GameInProcess& g, double seconds = 10) {
    int still = 0;
    for (int f = 0; f < static_cast<int>(seconds * 60); ++f) {
        still = g.engine().router.holding() ? 0 : still + 1;
        if (still >= 24) return true;
        g.frame();
    }
    return false;
}

// The first object of root's subtree, root first, that `accepts` takes.
inline Object* first_under(Object* root, const std::function<bool(Object&)>& accepts) {
    if (!root) return nullptr;
    if (accepts(*root)) return root;
    for (std::size_t i = 0; i < root->child_count(); ++i)
        if (Object* found = first_under(root->child(i), accepts)) return found;
    return nullptr;
}

inline bool enabled_button(const Object& o) {
    auto* button = o.get<lq::Button>();
    return button && button->enabled();
}
inline std::string image_sprite(const Object* o) {
    auto* image = o ? o->get<lq::UiImage>() : nullptr;
    return image ? image->sprite_name() : std::string();
}
inline std::string sprite_of(const Object* o) {
    auto* r = o ? o->get<lq::SpriteRenderer>() : nullptr;
    return r && r->sprite ? r->sprite_name() : std::string();
}
inline bool sprite_shown(const Object* o) {
    auto* r = o ? o->get<lq::SpriteRenderer>() : nullptr;
    auto* image = o ? o->get<lq::UiImage>() : nullptr;
    return o && o->active_in_hierarchy() && ((r && r->enabled()) || (image && image->enabled()));
}

// Taps the named button, or says why a player could not.
inline std::string tap_or_say(GameInProcess& g, const std::string& name) {
    return g.tap(name) ? std::string() : name + " is out of reach";
}

// The slider held by its handle and drawn along until it reads about
// `wanted`, as a finger watching the nail does, then let go.
inline std::string slide_to(GameInProcess& g, const std::string& name, float wanted) {
    Object* o = g.engine().find(name);
    auto* slider = o ? o->get<lq::Slider>() : nullptr;
    if (!slider || !o->active_in_hierarchy() || !slider->enabled()) return name + " is not there";
    Object* handle = slider->handle.get();
    const Vec2 grip = lq::press_point(handle ? *handle : *o);
    if (!g.on_screen(handle ? *handle : *o)) return name + "'s handle is out of reach";
    g.press(grip);
    // A first small pull, towards the value wanted, shows how far the
    // handle goes for the finger's travel.
    const float before = slider->value;
    const float probe = wanted < before ? -0.2f : 0.2f;
    g.move({grip.x + probe, grip.y}, 3);
    const float per_unit = (slider->value - before) / probe;
    if (per_unit <= 0) {
        g.lift();
        return name + " does not follow the finger";
    }
    g.move({g.finger().x + (wanted - slider->value) / per_unit, grip.y}, 4);
    g.lift();
    return {};
}

inline bool album_open(GameInProcess& g) {
    Object* album = g.engine().find("Album_Popup");
    return album && album->active_in_hierarchy();
}

// Takes away whatever popup is up by the answer that keeps the player on
// the screen: the Home question's cross, "Leave this level?"'s no, the
// video's close button once it shows, the album's closes layer by layer
// (a delete it asks about kept).
inline std::string dismiss_popups(GameInProcess& g) {
    for (int tries = 0; tries < 6; ++tries) {
        if (g.engine().find("Rewarded_Video")) {
            for (int f = 0; f < 60 * 40 && !g.tap("Video_Close"); ++f) g.frame();
        } else if (album_open(g)) {
            for (const char* close : {"Album_Delete_No", "Album_Viewer_Close", "Album_Close"})
                if (g.tap(close)) break;
        } else if (g.engine().router.modal_open()) {
            if (!g.tap("Home_No")) g.tap("Cross");
        } else {
            return {};
        }
        settle(g);
    }
    return "a popup would not go away";
}

}  // namespace fingers
