/*
 * Turns a tapped level tile into the record that match play builds its target from, and pays out
 * stars for a rewarded video. Opening the screen marks the completed levels from the store. A tap
 * copies the tile's caption, pictures and colours into GameManager before the next scene loads. A
 * reward goes to the store at once, while its display waits in reward_to_show_ until update sees
 * that the video has gone.
 */
#include "game/match/Match_Selection_Script.h"

#include "engine/runtime/engine.h"
#include "engine/scene/ref.h"
#include "engine/scene/registry.h"
#include "engine/tween/tween.h"
#include "engine/ui/event_system.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/match/LevelPreview.h"
#include "game/match/LevelTile.h"
#include "game/services/AdsManager.h"
#include "game/shell/ColorText.h"
#include "game/shell/CountUp.h"
#include "game/shell/GameKeys.h"
#include "game/shell/GameManager.h"
#include "game/shell/SceneObjects.h"
#include "game/shell/ShellSounds.h"

namespace {
// The gain starts beside the counter's star and rises off the plate.
constexpr lq::Vec2 kGainFrom{-70, -34};
// The label climbs from y -34 to y 26.
constexpr float kGainRise = 60;
}  // namespace

void Match_Selection_Script::start() {
    mark_completed_levels();
}

void Match_Selection_Script::mark_completed_levels() {
    const SceneLookup scene(*this);
    for (int i = 0; i < kLevelCount; ++i) {
        // One key serves twice: as the store entry, where 1 means completed, and as the name of
        // the tile object in the scene.
        if (engine().store().get_int(store_key::level(i)) != 1) continue;
        lq::Object* mark = tile::completion_mark(scene, scene.find(store_key::level(i)));
        // The mark is touched only after its image was found, so a tile without one is passed
        // over.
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
    // The tile is taken from the event system's selection, so a single method can serve all tiles.
    // With nothing selected the record stays as it was and no scene is loaded.
    lq::Object* tapped = events ? events->selected() : nullptr;
    if (!tapped) {
        scene.log("match_selection_button: no tile is selected");
        return;
    }
    auto image = [&](lq::Object* o) { return scene.component<lq::UiImage>(o, "UiImage"); };
    // Match play knows the studio's pictures, of which the tile shows previews.
    auto sprite_name = [&](lq::Object* o) {
        lq::UiImage* i = image(o);
        // A picture that is absent gives an empty text, which still overwrites the field, so
        // nothing of an earlier choice remains in the record.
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
    // The shape is read from the first nail alone and stands for all five.
    game.nail_design = sprite_name(tile::nail(scene, tapped, 1));
    for (int n = 1; n <= kNailCount; ++n) {
        // Tiles count their nails from 1 and the field table from 0, so nail 1 fills entry 0, the
        // thumb.
        const GameManager::NailFields& fields = GameManager::nail_fields()[n - 1];
        game.*fields.polish = colour(tile::layer(scene, tapped, n, tile::kPolish));
        game.*fields.pattern = sprite_name(tile::layer(scene, tapped, n, tile::kPattern));
        // Pattern and pattern colour come from the same layer: the first is its sprite, the second
        // its tint.
        game.*fields.pattern_color = colour(tile::layer(scene, tapped, n, tile::kPattern));
        game.*fields.sticker = sprite_name(tile::layer(scene, tapped, n, tile::kSticker));
    }
    // The record has to be complete by now, as the next scene reads it. That scene is found by
    // position, so the order of the scenes matters here.
    engine().scenes.load(engine().scenes.current_index() + 1);
}

void Match_Selection_Script::back() {
    play_button_sound(SceneLookup(*this));
    run(lq::Sequence{}.wait(0.2).then([this] {
        // The destination is written before the loading screen is opened, both 0.2 seconds after
        // the tap.
        GameManager::Instance().scene_name = destination::kSelection;
        engine().scenes.load(screen::kLoading);
    }));
}

void Match_Selection_Script::ShowRewardedVideo() {
    play_button_sound(SceneLookup(*this));
    lq::Engine* game = &engine();
    lq::Ref<Match_Selection_Script> screen(this);
    // The callback holds the engine and a Ref in place of this, because the screen may be gone
    // when the reward arrives. The stars are stored either way; only the display depends on the
    // screen.
    AdsManager::ShowRewardedVideo(engine(), RewardedVideoAdPriority::VideoNetwork, [game, screen] {
        lq::Store& store = game->store();
        // The balance is read when the reward arrives and not at the tap, so stars stored in
        // between are kept.
        const int before = store.get_int(store_key::kStars);
        store.set_int(store_key::kStars, before + kRewardStars);
        if (Match_Selection_Script* still_open = screen.get())
            still_open->reward_to_show_ = {before, before + kRewardStars};
    });
}

// The reward is earned while the video still covers the screen: it is
// shown once the player is back.
void Match_Selection_Script::update() {
    if (!reward_to_show_ || AdsManager::IsRewardedVideoShowing(engine())) return;
    const Reward reward = *reward_to_show_;
    // Emptied before the delayed display is started; otherwise each following frame would start
    // another one. The sequence works on its own copy.
    reward_to_show_.reset();
    run(lq::Sequence{}.wait(kAfterVideo).then([this, reward] { show_reward(reward); }));
}

// The counter was set when the screen opened; a reward counts it up to the
// new balance, with the gain rising beside it.
void Match_Selection_Script::show_reward(Reward reward) {
    const auto [before, after] = reward;
    const SceneLookup scene(*this);
    if (auto* counter = scene.component<CountUp>(scene.find("Star_Text"), "CountUp"))
        counter->count(before, after, kCountSeconds);
    lq::Object* gain = scene.find("Star_Gain");
    auto* label = scene.component<lq::Text>(gain, "Text");
    // Without the label only the rising gain is left out; the counter has already been started.
    if (!label) return;
    label->text = "+" + std::to_string(after - before);
    // The fade of an earlier reward left the label at alpha 0, so it has to be made opaque again.
    label->tint.a = 1;
    gain->set_active(true);
    lq::Transform& t = gain->transform();
    t.set_local_position({kGainFrom.x, kGainFrom.y, t.local_position().z});
    t.set_local_scale({0.2f, 0.2f, 1});
    auto& tweens = engine().tweens;
    // Tweens left from an earlier reward would pull against the new ones. They are cancelled
    // before the new ones are added, as a later cancel would remove those too.
    tweens.cancel(*gain);
    tweens.add(lq::tween::scale(*gain, {1, 1, 1}).duration(0.3f).ease(lq::Ease::OutBack));
    tweens.add(lq::tween::move_local_y(*gain, kGainFrom.y + kGainRise)
                   .duration(static_cast<float>(kGainSeconds))
                   .ease(lq::Ease::OutSine));
    // The fade starts 0.4 seconds before kGainSeconds is over and so ends together with the rise.
    // The label is held by a Ref, since it may no longer exist at that point.
    tweens.add(lq::tween::fade(*gain, 0)
                   .duration(0.4f)
                   .delay(static_cast<float>(kGainSeconds) - 0.4f)
                   .on_complete([gain = lq::Ref<lq::Object>(gain)] {
                       if (lq::Object* g = gain.get()) g->set_active(false);
                   }));
}

LQ_REGISTER(Match_Selection_Script) {
    r.op("match_selection_button", &Match_Selection_Script::match_selection_button)
        .op("back", &Match_Selection_Script::back)
        .op("ShowRewardedVideo", &Match_Selection_Script::ShowRewardedVideo);
}
