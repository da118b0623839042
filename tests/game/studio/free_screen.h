#pragma once
// Free mode as the game ships it: assets/scenes/free.json at build index 8
// with the real sprites, the event system plugged in as the platform does
// it, audio that only records what started and a browser that only records.
// Loads from here open empty screens. Frames are 1/60 s; time counts from
// the screen's first frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/assets/asset_library.h"
#include "engine/assets/scene_file.h"
#include "engine/audio/audio_backend.h"
#include "engine/automation/object_query.h"
#include "engine/platform/browser.h"
#include "engine/platform/photo_album.h"
#include "engine/render/offscreen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_image.h"
#include "game/shell/GameManager.h"
#include "game/studio/Free_Mode_Script.h"
#include "tests/game/studio/design_screen.h"

namespace studio_test {

struct FreeScreen : DesignScreen {
    // album, offscreen: the photo album and the offscreen drawing the run
    // offers, if any (without offscreen drawing the polish surfaces have no
    // canvas).
    explicit FreeScreen(lq::PhotoAlbum* album = nullptr, lq::Offscreen* offscreen = nullptr) {
        if (album) engine.provide<lq::PhotoAlbum>(album);
        if (offscreen) engine.provide<lq::Offscreen>(offscreen);
        GameManager::Instance() = GameManager{};
        GameManager::Instance().mode = "Free";
        open("free.json", 8);
    }

    Free_Mode_Script& script() const { return *named("Free_Mode").get<Free_Mode_Script>(); }
    lq::Object& nail(int i) const { return *named("Main_Hand").child(static_cast<std::size_t>(i)); }
    lq::Object& layer(int i, int child) const {
        return *nail(i).child(static_cast<std::size_t>(child));
    }
    lq::SpriteRenderer& sprite(lq::Object& o) const { return *o.get<lq::SpriteRenderer>(); }
    lq::SpriteRenderer& sprite(const std::string& name) const { return sprite(named(name)); }
    std::string sprite_name(lq::Object& o) const { return sprite(o).sprite_name(); }
    bool shown(const std::string& name) const {
        return sprite(name).enabled() && named(name).active_in_hierarchy();
    }
    lq::Vec3 local(const std::string& name) const {
        return named(name).transform().local_position();
    }
    long button_sounds() const {
        return std::count_if(audio.started().begin(), audio.started().end(),
                             [](const std::string& s) { return s.rfind("Button_Sound", 0) == 0; });
    }

    // Taps the nail and waits until its polish page is open.
    void open_nail(int i) {
        tap(kNailNames[i]);
        seconds(1.2);
    }
    void back_to_hand() {
        tap("Hand_Back_Button");
        seconds(1.0);
    }
    // Opens every nail once, then goes on to the final screen.
    void to_final_screen() {
        for (int i = 0; i < 5; ++i) {
            open_nail(i);
            back_to_hand();
        }
        tap("Next");
        seconds(1.0);
    }
};

}  // namespace studio_test
