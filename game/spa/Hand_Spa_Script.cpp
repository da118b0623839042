/*
 * Runs the steps from a table in update: each row pairs a flag and a test on named parts with the
 * method to call once the test holds. That method waits kStepSettle, then retires the finished
 * tool, sends it to its resting place and, except after the last step, hands the next one over.
 * The new tool's Hand_Spa_Drag changes the very parts that its row tests, which closes the loop.
 * start sets the first tool going, and wait6 ends the chain by bringing in Next.
 */
#include "game/spa/Hand_Spa_Script.h"

#include "engine/runtime/engine.h"
#include "engine/scene/registry.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "game/shell/FlatTweens.h"
#include "game/shell/GameKeys.h"
#include "game/shell/SceneObjects.h"
#include "game/spa/Hand_Spa_Drag.h"
#include "game/spa/SpaParts.h"
#include "game/spa/SpaTools.h"

namespace {
// Above the tray (15), under the tools that rest at 20 and 22.
constexpr int kParkedRemoverOrder = 19;
// Local to the tissue's parent, since send_to_rest moves in local space and leaves z alone.
constexpr lq::Vec2 kTissueRest{2.05f, 0.1f};
// Between a step's test holding and its tool being parked; the player may
// still be moving the tool meanwhile.
constexpr double kStepSettle = 0.3;
}  // namespace

// A null result is stored as well, so update does not search the scene again each frame for a name
// that is missing.
lq::Object* Hand_Spa_Script::part(std::string_view name) {
    auto it = parts_.find(name);
    if (it == parts_.end())
        it = parts_.emplace(std::string(name), SceneLookup(*this).find(name)).first;
    return it->second.get();
}

// The panel starts moving at 0.5 s and needs 0.3 s, so the soap becomes draggable at 0.8 s, when
// the slide is over. The second wait and the tween's duration belong together.
void Hand_Spa_Script::start() {
    run(lq::Sequence{}
            .wait(0.5)
            .then([this] {
                if (lq::Object* panel = part("Panel"))
                    engine().tweens.add(move_local_keeping_z(*panel, {0, -2.72f})
                                            .duration(0.3f)
                                            .ease(lq::Ease::Linear));
            })
            .wait(0.3)
            .then([this] {
                hand_over("Soap_Blinker", "Soap_Bottle");
                // next_btn stores this 1, so the skip button stays as the scene has it until the
                // spa has been left that way once.
                if (engine().store().get_int(store_key::kSkipSpa) != 1) return;
                if (lq::Object* skip = skip_btn.get()) {
                    skip->set_active(true);
                    if (auto* button = skip->get<lq::Button>()) button->set_enabled(true);
                } else {
                    SceneLookup(*this).log("skip_btn names no object");
                }
            }));
}

// Every row not yet done is tested each frame, not just the current step's. The order therefore
// rests on the parts: a later row waits because at least one of its parts has not passed its test
// yet.
void Hand_Spa_Script::update() {
    enum class Test { Grown, Removed, Wiped };
    struct Row {
        bool Hand_Spa_Script::*done;
        Test test;
        std::vector<std::string_view> parts;
        std::string_view working_sound;
        void (Hand_Spa_Script::*transition)();
    };
    // Built once and shared, which works because a row holds only names and member pointers, no
    // state of one object.
    static const Row rows[] = {
        {&Hand_Spa_Script::_hand_dust_helper,
         Test::Grown,
         {"Soap_on_Dust1", "Soap_on_Dust2"},
         "Spray_Sound",
         &Hand_Spa_Script::wait1},
        {&Hand_Spa_Script::_hand_soap_helper,
         Test::Grown,
         {"Soap_Bubble1", "Soap_Bubble2"},
         "Soap_Rub",
         &Hand_Spa_Script::wait2},
        {&Hand_Spa_Script::_hand_injury_helper,
         Test::Grown,
         {"Injury_Tube1", "Injury_Tube2"},
         "Cream_Sound",
         &Hand_Spa_Script::wait3},
        {&Hand_Spa_Script::_hand_pimple_helper,
         Test::Removed,
         {"Pimple1", "Pimple2"},
         "Pimple_Remove",
         &Hand_Spa_Script::wait4},
        {&Hand_Spa_Script::_hand_all_helper,
         Test::Wiped,
         {"Soap_Bubble1", "Soap_Bubble2", "Injury1_Tube2", "Injury2_Tube2", "Pimple1", "Pimple2"},
         "Clean_Sound",
         &Hand_Spa_Script::wait5},
        {&Hand_Spa_Script::_hand_nail_helper,
         Test::Wiped,
         {"Nail1_Crack", "Nail2_Crack", "Nail3_Crack", "Nail4_Crack", "Nail5_Crack"},
         "Crack_Clean",
         &Hand_Spa_Script::wait6},
    };
    for (const Row& row : rows) {
        if (this->*row.done) continue;
        bool holds = true;
        for (std::string_view name : row.parts) {
            // Looked up even after an earlier part has failed, so a missing part is logged on the
            // first pass; only the test itself is cut short.
            lq::Object* p = part(name);
            switch (row.test) {
                case Test::Grown:
                    holds = holds && spa::grown(p);
                    break;
                case Test::Removed:
                    holds = holds && spa::shown_picture(p) == kRemovedPimple;
                    break;
                case Test::Wiped:
                    holds = holds && spa::wiped(p);
                    break;
            }
        }
        if (!holds) continue;
        // Set before the transition, which does its work only after a delay; otherwise each frame
        // of that delay would start another one.
        this->*row.done = true;
        // retire may take the tool away while it is held, and then no dropped call comes to
        // silence it.
        spa::stop_sound(part(row.working_sound));
        (this->*row.transition)();
    }
}

// Leaves the same way as next_btn, so skipping stores the flag too.
void Hand_Spa_Script::skip() {
    next_btn();
}

// The stored 1 makes start offer the skip button on later visits and keeps SpaFirstHint from
// showing. It is written just before the scene changes, after the short wait.
void Hand_Spa_Script::next_btn() {
    run(lq::Sequence{}.wait(0.2).then([this] {
        engine().store().set_int(store_key::kSkipSpa, 1);
        engine().scenes.load(engine().scenes.next_index());
    }));
}

// The number completes the object's name: 3 plays "Win_Sound3". Hand_Spa_Drag calls this for each
// rewarded target, and wait6 once more at the end.
void Hand_Spa_Script::win_sound() {
    int n = engine().random.range_inclusive(1, 5);
    spa::play_sound(part("Win_Sound" + std::to_string(n)));
}

// The drag stays attached during the wait, so the last mark can still get its reward, which moved
// gives one call after the finishing one.
void Hand_Spa_Script::after_step(std::function<void()> transition) {
    run(lq::Sequence{}.wait(kStepSettle).then(std::move(transition)));
}

// Returns the tool for the caller to park, or null if the scene has none; send_to_rest accepts
// null.
lq::Object* Hand_Spa_Script::retire(std::string_view tool_name, std::string_view blinker,
                                    std::vector<std::string_view> arrows) {
    lq::Object* tool = part(tool_name);
    // A tool still held simply stops following the pointer: its drag
    // behaviour goes, and with it any release handling.
    if (tool)
        if (auto* drag = tool->get<Hand_Spa_Drag>()) tool->remove(*drag);
    spa::stop_particles(part(blinker));
    // With the drag gone nothing else would hide an arrow that was showing.
    for (std::string_view arrow : arrows) spa::show(part(arrow), false);
    return tool;
}

// The sorting order changes at once, so the tool already slides home at its resting depth.
void Hand_Spa_Script::send_to_rest(lq::Object* tool, lq::Vec2 rest, int sorting_order) {
    if (!tool) return;
    engine().tweens.add(move_local_keeping_z(*tool, rest).duration(0.3f).ease(lq::Ease::Linear));
    spa::set_sorting_order(tool, sorting_order);
}

// The new Hand_Spa_Drag picks its table row by the tool object's name, so tool_name must be one
// that find_spa_tool knows. Call it after retire, so that only one tool can be dragged.
void Hand_Spa_Script::hand_over(std::string_view blinker, std::string_view tool_name) {
    spa::play_particles(part(blinker));
    if (lq::Object* tool = part(tool_name)) tool->add<Hand_Spa_Drag>();
}

// Only starts the tween; the caller goes on at once, so several fades run side by side.
void Hand_Spa_Script::fade(std::string_view name, float alpha, float seconds) {
    if (lq::Object* o = part(name))
        engine().tweens.add(lq::tween::fade(*o, alpha).duration(seconds));
}

void Hand_Spa_Script::wait1() {
    after_step([this] {
        lq::Object* bottle =
            retire("Soap_Bottle", "Soap_Blinker", {"Hand_Dust1_Arrow", "Hand_Dust2_Arrow"});
        send_to_rest(bottle, {-4.41f, 1.26f}, 22);
        // picked_up hid the shadow, and a bottle retired while held gets no dropped call to bring
        // it back. The sponge, tube and cleaner need the same.
        spa::show(part("Soap_Bottle_Shadow"), true);
        hand_over("Sponge_Blinker", "Sponge");
    });
}

// The sponge's arrows are the ones the bottle had; wait1 hides them, and they are hidden again
// here once the sponge is done.
void Hand_Spa_Script::wait2() {
    after_step([this] {
        lq::Object* sponge =
            retire("Sponge", "Sponge_Blinker", {"Hand_Dust1_Arrow", "Hand_Dust2_Arrow"});
        send_to_rest(sponge, {-2.57f, 0.16f}, 22);
        spa::show(part("Sponge_Shadow"), true);
        hand_over("Tube_Blinker", "Tube");
    });
}

void Hand_Spa_Script::wait3() {
    after_step([this] {
        lq::Object* tube =
            retire("Tube", "Tube_Blinker", {"Hand_Injury1_Arrow", "Hand_Injury2_Arrow"});
        send_to_rest(tube, {-0.91f, 0.92f}, 22);
        // A tool taken from the hand while tilted would otherwise be parked tilted, since only
        // dropped straightens it.
        if (tube) tube->transform().set_rotation({0, 0, 0});
        spa::show(part("Tube_Shadow"), true);
        // The blobs of cream give way to cream spread over the healing
        // injuries; the tissue wipes the spread cream later.
        fade("Injury_Tube1", 0, 0.5f);
        // The tissue's row tests both spread creams, so they are brought to full alpha here, a
        // step ahead of it.
        fade("Injury1_Tube2", 1, 0.5f);
        fade("Injury2_Tube2", 1, 0.5f);
        fade("Injury_Tube2", 0, 0.5f);
        // The injuries go on fading for a second after the spread cream is fully there, so they
        // heal underneath it.
        fade("Hand_Injury1", 0, 1.5f);
        fade("Hand_Injury2", 0, 1.5f);
        hand_over("Pimple_Blinker", "Pimple_Remover");
    });
}

// Unlike soap, sponge, tube and cleaner, the remover and the tissue have no shadow to put back.
void Hand_Spa_Script::wait4() {
    after_step([this] {
        lq::Object* remover = retire("Pimple_Remover", "Pimple_Blinker",
                                     {"Hand_Pimple1_Arrow", "Hand_Pimple2_Arrow"});
        send_to_rest(remover, {0.15f, 0.81f}, kParkedRemoverOrder);
        hand_over("TissueBox_Blinker", "Tissue");
        // The dirt is gone with the foam; the bubbles stay for the tissue.
        for (std::string_view name : {"Hand_Dust1", "Hand_Dust2", "Soap_on_Dust1", "Soap_on_Dust2"})
            spa::show(part(name), false);
    });
}

// The tissue's row names six parts, two each of bubbles, spread cream and pimples, and six arrows
// are cleared to match.
void Hand_Spa_Script::wait5() {
    after_step([this] {
        lq::Object* tissue =
            retire("Tissue", "TissueBox_Blinker",
                   {"Hand_Dust1_Arrow", "Hand_Dust2_Arrow", "Hand_Pimple1_Arrow",
                    "Hand_Pimple2_Arrow", "Hand_Injury1_Arrow", "Hand_Injury2_Arrow"});
        // Back where it was picked from, as the soap, sponge, tube and cleaner
        // go: beside the parked remover rather than on top of it.
        send_to_rest(tissue, kTissueRest, 20);
        hand_over("Nail_Cleaner_Blinker", "Nail_Cleaner");
    });
}

// No hand_over follows, so after this step no tool can be dragged.
void Hand_Spa_Script::wait6() {
    after_step([this] {
        lq::Object* cleaner =
            retire("Nail_Cleaner", "Nail_Cleaner_Blinker",
                   {"Nail1_Arrow", "Nail2_Arrow", "Nail3_Arrow", "Nail4_Arrow", "Nail5_Arrow"});
        // The celebration starts before the cleaner moves off.
        win_sound();
        spa::play_particles(part("ConfettiExplosionPurpleLooped"));
        send_to_rest(cleaner, {3.645f, 0.913f}, 20);
        spa::show(part("Nail_Cleaner_Shadow"), true);
        // Next is only moved into view; nothing here activates or enables it.
        if (lq::Object* next = part("Next"))
            engine().tweens.add(move_local_keeping_z(*next, {3.85f, 0.47f}).duration(0.3f));
    });
}

// A step flag set to true from outside makes update pass over that row, and with it the hand-over
// of the next tool. parts_ is not registered, as it fills itself on demand.
LQ_REGISTER(Hand_Spa_Script) {
    r.field("pimple_sprite", &Hand_Spa_Script::pimple_sprite)
        .field("skip_btn", &Hand_Spa_Script::skip_btn)
        .field("pimple1_count", &Hand_Spa_Script::pimple1_count)
        .field("pimple2_count", &Hand_Spa_Script::pimple2_count)
        .field("_hand_dust_helper", &Hand_Spa_Script::_hand_dust_helper)
        .field("_hand_soap_helper", &Hand_Spa_Script::_hand_soap_helper)
        .field("_hand_injury_helper", &Hand_Spa_Script::_hand_injury_helper)
        .field("_hand_pimple_helper", &Hand_Spa_Script::_hand_pimple_helper)
        .field("_hand_all_helper", &Hand_Spa_Script::_hand_all_helper)
        .field("_hand_nail_helper", &Hand_Spa_Script::_hand_nail_helper)
        .op("skip", &Hand_Spa_Script::skip)
        .op("next_btn", &Hand_Spa_Script::next_btn)
        .op("win_sound", &Hand_Spa_Script::win_sound);
}
