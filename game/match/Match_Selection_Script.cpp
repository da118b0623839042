#include "game/match/Match_Selection_Script.h"

#include "engine/runtime/engine.h"
#include "engine/scene/registry.h"
#include "engine/ui/event_system.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/match/LevelPreview.h"
#include "game/match/LevelTile.h"
#include "game/services/AdsManager.h"
#include "game/shell/ColorText.h"
#include "game/shell/GameKeys.h"
#include "game/shell/GameManager.h"
#include "game/shell/SceneObjects.h"
#include "game/shell/ShellSounds.h"

namespace {}  // namespace

void Match_Selection_Script::start() {
    mark_completed_levels();
}

void Match_Selection_Script::mark_completed_levels() {
    const SceneLookup scene(*this);
    for (int i = 0; i < kLevelCount; ++i) {
        if (engine().store().get_int(store_key::level(i)) != 1) continue;
        lq::Object* mark = tile::completion_mark(scene, scene.find(store_key::level(i)));
        if (auto* image = scene.component<lq::UiImage>(mark, "UiImage")) {
            mark->set_active(true);
            image->set_enabled(true);
        }
    }
}

void Match_Selection_Script::match_selection_button() {
    const SceneLookup scene(*this);
    play_button_sound(scene);
    auto* events = engine().service<lq::EventSystem>();
    lq::Object* tapped = events ? events->selected() : nullptr;
    if (!tapped) {
        scene.log("match_selection_button: no tile is selected");
        return;
    }
    auto image = [&](lq::Object* o) { return scene.component<lq::UiImage>(o, "UiImage"); };
    // Match play knows the studio's pictures, of which the tile shows previews.
    auto sprite_name = [&](lq::Object* o) {
        lq::UiImage* i = image(o);
        return i ? studio_sprite_name(i->sprite_name()) : std::string();
    };
    auto colour = [&](lq::Object* o) {
        lq::UiImage* i = image(o);
        return i ? color_text(i->tint) : std::string();
    };

    GameManager& game = GameManager::Instance();
    auto* caption = scene.component<lq::Text>(scene.child(tapped, tile::kCaption), "Text");
    game.current_level = caption ? caption->text : std::string();
    game.current_level_name = tapped->name();
    game.hand_color = sprite_name(scene.child(tapped, tile::kHand));
    game.nail_design = sprite_name(tile::nail(scene, tapped, 1));
    for (int n = 1; n <= kNailCount; ++n) {
        const GameManager::NailFields& fields = GameManager::nail_fields()[n - 1];
        game.*fields.polish = colour(tile::layer(scene, tapped, n, tile::kPolish));
        game.*fields.pattern = sprite_name(tile::layer(scene, tapped, n, tile::kPattern));
        game.*fields.pattern_color = colour(tile::layer(scene, tapped, n, tile::kPattern));
        game.*fields.sticker = sprite_name(tile::layer(scene, tapped, n, tile::kSticker));
    }
    engine().scenes.load(engine().scenes.current_index() + 1);
}

void Match_Selection_Script::back() {
    play_button_sound(SceneLookup(*this));
    run(lq::Sequence{}.wait(0.2).then([this] {
        GameManager::Instance().scene_name = destination::kSelection;
        engine().scenes.load(screen::kLoading);
    }));
}

void Match_Selection_Script::ShowRewardedVideo() {
    play_button_sound(SceneLookup(*this));
    lq::Engine* game = &engine();
    AdsManager::ShowRewardedVideo(engine(), RewardedVideoAdPriority::VideoNetwork, [game] {
        lq::Store& store = game->store();
        store.set_int(store_key::kStars, store.get_int(store_key::kStars) + kRewardStars);
    });
}

LQ_REGISTER(Match_Selection_Script) {
    r.op("match_selection_button", &Match_Selection_Script::match_selection_button)
        .op("back", &Match_Selection_Script::back)
        .op("ShowRewardedVideo", &Match_Selection_Script::ShowRewardedVideo);
}
