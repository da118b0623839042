// A seeded fast-finger player on the real game: it taps, double-taps,
// slides off and drags only what a player can see and reach (active,
// pressable, its middle on screen), 40 to 400 ms apart, so that many of its
// taps land while a screen is between pages. After every step it checks the
// invariants of the screen it is on, and every so often a correct play
// from wherever it left the screen must still come to the screen's end.
// The budget is small in `make test`; `make fast-fingers`
// (FAST_FINGER_STEPS) plays it for as long as asked.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/automation/object_query.h"
#include "engine/input/box_collider.h"
#include "engine/input/drag_behaviour.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_image.h"
#include "game/match/MatchHint.h"
#include "game/match/Match_Mode_Script.h"
#include "game/match/PolishCheck.h"
#include "game/shell/GameKeys.h"
#include "game/shell/GameManager.h"
#include "game/studio/DesignHistory.h"
#include "game/studio/Free_Mode_Script.h"
#include "game/studio/RenderTexturePainter.h"
#include "tests/game/fingers/free_design_play.h"
#include "tests/game/fingers/game_in_process.h"
#include "tests/game/fingers/level_list_play.h"
#include "tests/game/fingers/match_level_play.h"
#include "tests/game/fingers/spa_play.h"

namespace {

using lq::Object;
using lq::Vec2;

// The steps per screen and seed: a fixed budget in make test, which the
// list (whose tiles leave it for match play at almost every tap) plays less.
long steps_per_screen(long in_make_test) {
    if (const char* asked = std::getenv("FAST_FINGER_STEPS")) return std::atol(asked);
    return in_make_test;
}
// The random steps between two correct plays: a long run asks for fewer
// plays (FAST_FINGER_PLAY_EVERY), each of which takes as long as a few
// hundred steps.
long steps_between_plays(long in_make_test) {
    if (const char* asked = std::getenv("FAST_FINGER_PLAY_EVERY"))
        return std::max(1L, std::atol(asked));
    return in_make_test;
}
// The seeds played, one after the other; a long run may split them over
// processes (FAST_FINGER_SEEDS="3 4").
std::vector<std::uint64_t> seeds() {
    const char* asked = std::getenv("FAST_FINGER_SEEDS");
    std::istringstream words(asked ? asked : "1 2");
    std::vector<std::uint64_t> out;
    for (std::uint64_t seed; words >> seed;) out.push_back(seed);
    return out;
}

bool inside(const Object* o, const Object* root) {
    for (; o; o = o->parent())
        if (o == root) return true;
    return false;
}

struct Tally {
    long steps = 0, checks = 0, screens = 0, plays = 0;
};

// The fast finger on the game in process, and every so often a player who
// plays the screen correctly to its end from wherever the finger left it.
class Player : public fingers::GameInProcess {
  public:
    Player(int screen, std::uint64_t seed, long play_every)
        : GameInProcess(screen, seed), play_every_(play_every) {}

    Tally tally;
    std::string failure;  // the first invariant that did not hold

    // One step of the finger, then a human pause, then the checks.
    void step() {
        if (engine().scenes.current_index() != screen()) reopen();
        std::vector<Object*> reach = reachable();
        if (!reach.empty()) act(*reach[rng.range_inclusive(0, static_cast<int>(reach.size()) - 1)]);
        tap_undo_soon();
        frames(rng.range_inclusive(3, 24));
        ++tally.steps;
        check();
        if (tally.steps % play_every_ == 0) play_to_the_end();
    }

    // What a player can press: active, pressable now, its middle on screen.
    std::vector<Object*> reachable() {
        std::vector<Object*> out;
        const lq::Camera& camera = engine().camera;
        engine().for_each_live_object([&](Object& o) {
            if (!o.active_in_hierarchy()) return;
            auto* button = o.get<lq::Button>();
            auto* slider = o.get<lq::Slider>();
            auto* drag = o.get<lq::DragBehaviour>();
            auto* collider = o.get<lq::BoxCollider>();
            const bool pressable = (button && button->enabled()) || (slider && slider->enabled()) ||
                                   (drag && collider && collider->enabled());
            if (!pressable) return;
            if (!camera.in_view(camera.world_to_screen(lq::press_point(o)))) return;
            out.push_back(&o);
        });
        return out;
    }

  private:
    void reopen() {
        GameManager::Instance() = GameManager{};
        engine().scenes.load(screen());
        frames(2);
        starred_.clear();
        ++tally.screens;
    }

    // From wherever the finger left the screen, a correct play still comes
    // to the end of it; the next stretch of quick taps starts afresh.
    void play_to_the_end() {
        // A change of screen the last tap asked for comes within half a
        // second; a finger that left the screen starts it again.
        frames(30);
        if (engine().scenes.current_index() != screen()) reopen();
        std::string outcome;
        switch (screen()) {
            case screen::kHandSpa:
                outcome = fingers::play_spa_to_done(*this);
                break;
            case screen::kFreeMode:
                outcome = fingers::play_free_design_to_album(*this);
                break;
            case screen::kMatchPlay:
                outcome = fingers::play_match_level(*this);
                break;
            case screen::kMatchSelection:
                outcome = fingers::open_a_level(*this);
                break;
        }
        expect(outcome.empty(), "a correct play did not come to the end: " + outcome);
        ++tally.plays;
        reopen();
    }

    Vec2 somewhere() {
        return {static_cast<float>(rng.range(-5.2f, 5.2f)),
                static_cast<float>(rng.range(-2.9f, 2.9f))};
    }
    void act(Object& target) {
        const Vec2 p = lq::press_point(target);
        const int kind = rng.range_inclusive(0, 99);
        if (kind < 45) {  // a tap
            press(p);
            lift();
        } else if (kind < 60) {  // a double tap
            press(p);
            lift();
            frames(rng.range_inclusive(2, 8));
            press(p);
            lift();
        } else if (kind < 75) {  // pressed, then slid off before the release
            press(p);
            slide_off({p.x + static_cast<float>(rng.range(-1.0f, 1.0f)), p.y + 0.9f});
            lift();
        } else {  // a drag to anywhere on the screen
            press(p);
            move(somewhere(), rng.range_inclusive(3, 15));
            lift();
        }
    }

    // A player who changed their mind reaches for Undo at once, often
    // while the page their last tap started still moves and the button is
    // away: it must take nothing back then, and never stall the flow.
    void tap_undo_soon() {
        if (screen() != screen::kFreeMode && screen() != screen::kMatchPlay) return;
        if (!engine().find("Undo_Button") || rng.range_inclusive(0, 99) >= 30) return;
        frames(rng.range_inclusive(1, 8));
        // Those frames may have left the screen, and the button with it.
        Object* undo = engine().find("Undo_Button");
        if (!undo) return;
        const Vec2 p = lq::press_point(*undo);
        press(p);
        lift();
    }

    // The nail open when All_Done takes a press: the only one whose star
    // may light.
    void on_press(Vec2 where) override {
        auto* events = engine().service<lq::EventSystem>();
        Object* target =
            events ? lq::EventSystem::press_target(events->element_at(where)) : nullptr;
        if (target && target->name() == "All_Done" && engine().router.may_press(target))
            if (auto* free = find<Free_Mode_Script>()) starred_.push_back(free->child_no2);
    }

    void expect(bool held, const std::string& what) {
        ++tally.checks;
        if (!held && failure.empty())
            failure = what + " (screen " + std::to_string(screen()) + ", step " +
                      std::to_string(tally.steps) + ")";
    }

    static bool on(const lq::Ref<Object>& o) { return o.get() && o->active_self(); }

    void check() {
        check_popups();
        // Settled: no sequence of the screen's script has run for a few steps,
        // so every move it started (and their tweens) has ended.
        NailRig* rig = find<NailRig>();
        if (rig && rig->has_sequences())
            settled_ = 0;
        else
            ++settled_;
        if (auto* free = dynamic_cast<Free_Mode_Script*>(rig)) check_free(*free);
        if (auto* match = dynamic_cast<Match_Mode_Script*>(rig)) check_match(*match);
    }

    // Nothing under a popup answers a press: what lies outside it is either
    // refused by the router or covered by the popup's own picture.
    void check_popups() {
        ++tally.checks;
        Object* popup = nullptr;
        for (const char* name : {"Rewarded_Video", "Rate_Popup"}) {
            Object* o = engine().find(name);
            Object* dim = name == std::string("Rate_Popup") ? engine().find("Rate_Dim") : o;
            if (o && dim && dim->active_in_hierarchy()) popup = o;
        }
        auto* events = engine().service<lq::EventSystem>();
        for (Object* o : reachable()) {
            if (!engine().router.may_press(o)) continue;
            if (!popup || inside(o, popup)) continue;
            Object* top = events ? events->element_at(lq::press_point(*o)) : nullptr;
            expect(top && (inside(top, popup) || inside(top, engine().find("Rate_Dim"))),
                   o->path() + " answers a tap under " + popup->name());
        }
    }

    void check_free(Free_Mode_Script& s) {
        const int open_pages = on(s.polish_panel) + on(s.pattern_panel) + on(s.sticker_panel);
        expect(open_pages <= 1, "free mode: more than one design page open");
        if (on(s.sticker_panel))
            expect(!on(s.pattern_scaler) && !on(s.pattern_color_panel),
                   "free mode: the sticker page shows pattern controls");
        if (on(s.polish_panel))
            expect(!on(s.pattern_panel) && !on(s.pattern_color_panel) && !on(s.pattern_scaler),
                   "free mode: the polish page shows pattern controls");
        for (int i = 0; i < rig::kNails; ++i) {
            Object* star = s.nail_stars[static_cast<std::size_t>(i)].get();
            auto* image = star ? star->get<lq::UiImage>() : nullptr;
            const bool lit = image && image->enabled();
            if (lit && !lit_[static_cast<std::size_t>(i)]) {
                bool finished = false;
                for (int n : starred_) finished = finished || n == i;
                expect(finished, "free mode: nail " + std::to_string(i) +
                                     "'s star lit though its sticker step was not finished");
            }
            lit_[static_cast<std::size_t>(i)] = lit;
        }
        check_undo(on(s.main_panel));
        if (auto* history = find<DesignHistory>())
            for (int i = 0; i < rig::kNails; ++i)
                expect(history->steps(i) <= DesignHistory::kSteps,
                       "free mode: nail " + std::to_string(i) +
                           " keeps more undo steps than its limit");
        check_hand(s);
    }

    // Undo shows only on a page of the open nail, and never while the
    // screen is between pages.
    void check_undo(bool on_its_page) {
        Object* face = engine().find("Undo_Button_Face");
        auto* r = face ? face->get<lq::SpriteRenderer>() : nullptr;
        if (!r || !r->enabled() || !face->active_in_hierarchy()) return;
        expect(on_its_page && !engine().router.holding(),
               "the undo button shows off a nail's page or while the page moves");
    }

    // Once every move has ended, the hand is whole or zoomed on the open nail.
    void check_hand(NailRig& s) {
        if (settled_ < 3) return;
        Object* hand = engine().find("Main_Hand");
        if (!hand) return;
        const float scale = hand->transform().local_scale().x;
        const bool whole = std::abs(scale - 0.55f) < 1e-3f;
        const bool zoomed = std::abs(scale - 2.8f) < 1e-3f;
        expect(whole || zoomed,
               "the hand is left between whole and zoomed (scale " + std::to_string(scale) + ")");
        if (zoomed) {
            for (int i = 0; i < rig::kNails; ++i)
                expect(s.rig_nail(i)->active_self() == (i == s.child_no2),
                       "zoomed on nail " + std::to_string(s.child_no2) + " but nail " +
                           std::to_string(i) + " is " +
                           (s.rig_nail(i)->active_self() ? "shown" : "hidden"));
            expect(on(s.main_panel), "zoomed on a nail with no page open");
        }
        if (whole) expect(!on(s.main_panel), "a page open on the whole hand");
    }

    void check_match(Match_Mode_Script& s) {
        const int open_pages = on(s.polish_panel) + on(s.pattern_panel) + on(s.sticker_panel);
        expect(open_pages <= 1, "match play: more than one of the step panels active");
        if (on(s.main_panel) && settled_ > 0)
            expect(s.child_no == s.child_no2, "match play: child_no and child_no2 disagree");
        for (int i = 0; i < rig::kNails; ++i) {
            Object* star = s.nail_stars[static_cast<std::size_t>(i)].get();
            auto* r = star ? star->get<lq::SpriteRenderer>() : nullptr;
            const bool lit = r && r->enabled();
            if (lit && !match_lit_[static_cast<std::size_t>(i)])
                expect(polish_passed(s, i),
                       "match play: nail " + std::to_string(i) + "'s star lit without its polish");
            match_lit_[static_cast<std::size_t>(i)] = lit;
        }
        check_undo(on(s.polish_panel));
        check_hand(s);
    }

    bool polish_passed(Match_Mode_Script& s, int i) {
        Object* surface = s.rig_nail(i)->child(rig::kPolishHolder)->child(rig::kPolishSurface);
        auto* painter = surface->get<RenderTexturePainter>();
        auto* offscreen = engine().service<lq::Offscreen>();
        const lq::RenderTexture* canvas = painter ? painter->renderTexture() : nullptr;
        std::vector<lq::Color> pixels;
        lq::Color wanted;
        return canvas && offscreen && read_canvas(*offscreen, *canvas, pixels) &&
               hint::colour_of(hint::layer(hint::single_nail(s.hand_hint2.get(), i), hint::kPolish),
                               wanted) &&
               polish_covers(pixels, wanted);
    }

    long play_every_;
    int settled_ = 0;
    std::vector<int> starred_;
    std::array<bool, 5> lit_{}, match_lit_{};
};

struct Screen {
    const char* name;
    int index;
    long steps;       // per seed in make test
    long play_every;  // random steps between two correct plays
};

class FastFingers : public ::testing::TestWithParam<Screen> {};

void report(const char* what, const Tally& t) {
    std::printf(
        "fast fingers on %s: %ld steps, %ld invariant checks, %ld correct plays to the end, "
        "%ld screens opened\n",
        what, t.steps, t.checks, t.plays, t.screens);
    std::fflush(stdout);
}

// A long run says how far it has come every so many steps, so a run cut
// short still tells what it played.
constexpr long kStepsBetweenReports = 10000;

TEST_P(FastFingers, NothingBreaksUnderQuickSloppyTaps) {
    const Screen screen = GetParam();
    Tally all;
    for (std::uint64_t seed : seeds()) {
        Player player(screen.index, seed, steps_between_plays(screen.play_every));
        for (long i = 0; i < steps_per_screen(screen.steps) && player.failure.empty(); ++i) {
            player.step();
            if ((i + 1) % kStepsBetweenReports == 0)
                report((std::string(screen.name) + ", seed " + std::to_string(seed)).c_str(),
                       player.tally);
        }
        EXPECT_EQ(player.failure, "") << screen.name << ", seed " << seed;
        all.steps += player.tally.steps;
        all.checks += player.tally.checks;
        all.screens += player.tally.screens + 1;
        all.plays += player.tally.plays;
    }
    report(screen.name, all);
}

INSTANTIATE_TEST_SUITE_P(Screens, FastFingers,
                         ::testing::Values(Screen{"spa", screen::kHandSpa, 250, 125},
                                           Screen{"free_mode", screen::kFreeMode, 250, 125},
                                           Screen{"match_play", screen::kMatchPlay, 250, 125},
                                           Screen{"level_list", screen::kMatchSelection, 40, 20}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
