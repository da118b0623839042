/*
 * Loads small scenes written as JSON, presses their buttons and checks what the bound Helper
 * operations do to objects, sounds, particles and the browser. Pressing runs the bindings
 * directly, and time then moves on only as a test asks, so each delay and tween can be looked at
 * on a known moment. Wrong easing and loop names are caught while the scene loads; a wrong axis or
 * object name shows up in the log when the button is pressed. The last tests follow the links,
 * from the scene's own fields or from the game's settings.
 */
#include "game/shell/Helper.h"

#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/assets/scene_file.h"
#include "engine/audio/audio_source.h"
#include "engine/fx/particle_system.h"
#include "engine/input/box_collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "game/match/Drag.h"
#include "game/shell/GameSettings.h"
#include "game/shell/ScaleBtnEffect.h"
#include "tests/game/shell/shell_screen.h"

namespace {
using nlohmann::json;
using shell_test::kFrame;
using shell_test::ShellScreen;

// A screen as a scene file writes it: a Helper, the objects its operations
// name, and a button per call, bound the way a scene designer binds them.
// Times are seconds since the screen opened.
struct HelperScreen : ShellScreen {
    // Stays null if the scene fails to load, because the constructor then returns before looking
    // it up.
    Helper* helper = nullptr;

    // buttons: {"Button": [["Operation", [arguments]], ...], ...}
    explicit HelperScreen(const std::string& buttons, const std::string& helper_fields = "{}")
        : ShellScreen(screen::kMainMenu) {
        // The caller's fields become the Helper component's own fields, which is how the link test
        // sets its addresses; the type is added here, so callers leave it out.
        json helper_component = json::parse(helper_fields);
        helper_component["type"] = "Helper";
        // Card is a child of Parent, so its local x is 1 while its world position is (1, 1) + (1,
        // 0) = (2, 1). Tests rely on both, and on the starting scale, sorting order and particle
        // lifetime written here.
        json objects = json::parse(R"([
            {"name": "Parent", "position": [1, 1], "children": [
              {"name": "Card", "position": [1, 0], "scale": [0.4, 0.6], "components": [
                {"type": "SpriteRenderer", "sorting_order": 2}, {"type": "BoxCollider"},
                {"type": "MeshRenderer"}]}]},
            {"name": "Other", "position": [-2, 3]},
            {"name": "Chime", "components": [{"type": "AudioSource", "clip": "Chime"}]},
            {"name": "Music", "components": [{"type": "AudioSource", "clip": "Music", "loop": true}]},
            {"name": "Sparkles", "components": [{"type": "ParticleSystem", "looping": true, "lifetime": 0.1}]}])");
        objects.push_back({{"name", "Helpers"}, {"components", json::array({helper_component})}});
        json canvas = {{"name", "Interface"},
                       {"components", json::array({{{"type", "Canvas"}}})},
                       {"children", json::array()}};
        const json bound = json::parse(buttons);
        for (auto& [name, calls] : bound.items()) {
            // The calls keep the order they are written in, and all of them hang on the one
            // button, so one press sets off the whole list.
            json on_click = json::array();
            for (const json& call : calls)
                on_click.push_back(
                    {{"op", "Helper." + call[0].get<std::string>()}, {"args", call[1]}});
            json button = {{"type", "Button"}, {"on_click", on_click}};
            canvas["children"].push_back({{"name", name}, {"components", json::array({button})}});
        }
        objects.push_back(canvas);
        lq::SceneLoadResult loaded = lq::load_scene_json(
            {{"name", "helpers"}, {"objects", objects}}, "helpers.json", screen::kMainMenu, engine);
        // GoogleTest's ASSERT macros return from the function and do not compile in a constructor,
        // so a failed load is reported with EXPECT and left by hand on the next line.
        EXPECT_EQ(loaded.error, "");
        if (!loaded.scene) return;
        building = std::move(loaded.scene);
        open();
        helper = engine.find("Helpers")->get<Helper>();
    }

    // Calls the bindings in order without any pointer input and without running a frame. What a
    // test sees straight after a press was therefore done at once. The button name must exist
    // under Interface, as the result of the search is used unchecked.
    void press(const std::string& button) {
        lq::Object* pressed = engine.find("Interface")->find_child(button);
        for (const lq::Binding& b : pressed->get<lq::Button>()->on_click) b();
    }
    lq::Object& object(const std::string& name) { return *engine.find(name); }
    lq::Transform& transform(const std::string& name) { return object(name).transform(); }
    lq::SpriteRenderer& card_sprite() { return *object("Card").get<lq::SpriteRenderer>(); }
};

TEST(Helper, EveryOperationBindsFromASceneFileUnderItsName) {
    HelperScreen s(R"({"All": [
        ["RotateFun", ["Card", true, "easeOutBack", "none", 0, 0, 90, 1]],
        ["RotateFunAxisDelay", ["Card", false, "linear", "loop", "z", 45, 1, 0.5]],
        ["RotateFunAxisSpeed", ["Card", true, 8, 2, "x", 10, 2]],
        ["PlaySound", ["Chime", 0]], ["StopSound", ["Chime", 1]],
        ["PlayParticle", ["Sparkles", 0]], ["StopParticle", ["Sparkles", 1]],
        ["SetMeshRenderer", ["Card", false]], ["SetScale", ["Card", 2, 2, 0.5, 0]],
        ["IndicationOn", ["Card"]], ["IndicationOff", ["Card"]],
        ["MoveObjectX", ["Card", 1, 0.5, 0]], ["MoveObjectY", ["Card", 1, 0.5, 0]],
        ["MoveObject", ["Card", 1, 1, 0.5, 0]], ["SetSortingOrder", ["Card", 3, 0]],
        ["AddScaleBtn", ["Card", 0]], ["AddDrag", ["Card", 0]],
        ["SetAlphaColor", ["Card", 0, 0.5]], ["SetParticlePosition", ["Sparkles", "Card"]],
        ["enable_disable_collider", ["Card", false, 0]],
        ["enable_disable_objects", ["Other", false, 0]],
        ["CallBackPolicyLink", []], ["CallBackMoreLink", []], ["CallBackRateLink", []]]})");
    ASSERT_NE(s.helper, nullptr);
    s.press("All");
    // Three seconds outlast the longest delay in the list, 1 s, so the delayed operations also get
    // their chance to log a complaint.
    s.run_for(3);
    EXPECT_FALSE(s.engine.log.contains("Helper:")) << s.engine.log.lines().back();
}

// A button "Turn" bound to RotateFun with args.
std::string turn_button(const json& args) {
    json buttons;
    // json::array is needed here: nlohmann json turns a braced list of pairs that start with a
    // string into an object, so plain braces would make RotateFun a key instead of the first item
    // of a call.
    buttons["Turn"] = json::array({json::array({"RotateFun", args})});
    return buttons.dump();
}

TEST(Helper, AnEasingOrLoopThatNamesNoMemberIsRefusedNamingTheFile) {
    lq::Engine engine;
    engine.log.set_echo(false);
    // One wrong easing name, one wrong loop name, and 10, which is one past the last easing
    // number, 9.
    for (const char* bad : {R"(["Card", true, "easeOutQuint", "none", 0, 0, 90, 1])",
                            R"(["Card", true, "linear", "forever", 0, 0, 90, 1])",
                            R"(["Card", true, 10, "none", 0, 0, 90, 1])"}) {
        json args = json::parse(bad);
        json doc = {{"name", "bad"},
                    {"objects",
                     {{{"name", "Helpers"}, {"components", {{{"type", "Helper"}}}}},
                      {{"name", "Go"},
                       {"components",
                        {{{"type", "Button"},
                          {"on_click", {{{"op", "Helper.RotateFun"}, {"args", args}}}}}}}}}}};
        // The refusal comes from loading itself; the scene is never opened and no button is
        // pressed.
        lq::SceneLoadResult loaded = lq::load_scene_json(doc, "bad.json", -1, engine);
        EXPECT_NE(loaded.error.find("bad.json"), std::string::npos) << bad << ": " << loaded.error;
        EXPECT_NE(loaded.error.find("or its number ("), std::string::npos) << loaded.error;
    }
}

// Rotations from 0 to 100 degrees about z in 1 s: after 0.3 s the angle is
// the named curve's value, so each member reaches the tween it names.
struct EaseCase {
    const char* member;
    lq::Ease curve;
};
// The order matters: a row's index is the number a scene may write in place of the name, so
// easeOutBack is also 5. Moving a row breaks the check by number.
const EaseCase kEaseCases[] = {
    {"linear", lq::Ease::Linear},
    {"easeInElastic", lq::Ease::InElastic},
    {"easeOutElastic", lq::Ease::OutElastic},
    {"easeInOutElastic", lq::Ease::InOutElastic},
    {"easeInBack", lq::Ease::InBack},
    {"easeOutBack", lq::Ease::OutBack},
    {"easeInOutBack", lq::Ease::InOutBack},
    {"easeInBounce", lq::Ease::InBounce},
    {"easeOutBounce", lq::Ease::OutBounce},
    {"easeInOutBounce", lq::Ease::InOutBounce},
};

TEST(Helper, EachEasingMemberTurnsByItsCurveByNameAndByNumber) {
    // The bound has to follow the table: a row added to kEaseCases is not tested until it grows
    // too.
    for (int number = 0; number < 10; ++number) {
        const EaseCase& c = kEaseCases[number];
        for (json member : {json(c.member), json(number)}) {
            json args = json::parse(R"(["Card", true, 0, "none", 0, 0, 100, 1])");
            args[2] = member;
            // A new screen for each form, so that every turn starts from 0 degrees.
            HelperScreen s(turn_button(args));
            s.press("Turn");
            s.run_for(0.3);
            // For linear this is 100 * 0.3 = 30 degrees; the other curves give their own value at
            // the same moment.
            EXPECT_NEAR(s.transform("Card").local_rotation().z, 100 * lq::ease(c.curve, 0.3f), 0.05)
                << member;
        }
    }
}

// A linear turn to 100 degrees in 1 s, seen 1.25 s after it began.
TEST(Helper, EachLoopMemberRepeatsTheTurnAsItNames) {
    struct LoopCase {
        json member;
        float at_1_25;
    };
    // At 1.25 s a 1 s turn is a quarter into its second pass. Starting over gives 25, stopping at
    // the end gives 100, and turning back gives 100 - 25 = 75. The second row asks for the same
    // three by number.
    const LoopCase cases[] = {{"loop", 25}, {"none", 100}, {"pingPong", 75},
                              {0, 25},      {1, 100},      {2, 75}};
    for (const LoopCase& c : cases) {
        json args = json::parse(R"(["Card", false, "linear", 0, 0, 0, 100, 1])");
        args[3] = c.member;
        HelperScreen s(turn_button(args));
        s.press("Turn");
        s.run_for(1.25);
        EXPECT_NEAR(s.transform("Card").rotation().z, c.at_1_25, 0.05) << c.member;
    }
}

TEST(Helper, OneAxisTurnsKeepTheOtherAxesAndTheWholeSpeedIsTheDuration) {
    HelperScreen s(R"({"Delayed": [["RotateFunAxisDelay", ["Card", true, 0, 1, "x", 60, 1, 0.5]]],
                       "Speed": [["RotateFunAxisSpeed", ["Card", true, 0, 1, "z", 90, 2]]],
                       "Bad": [["RotateFunAxisSpeed", ["Card", true, 0, 1, "w", 90, 2]]]})");
    // The other two axes get values other than 0, so a turn that reset them would be noticed.
    s.transform("Card").set_local_rotation({0, 20, 30});
    s.press("Delayed");
    s.run_for(0.5);
    EXPECT_NEAR(s.transform("Card").local_rotation().x, 0, 1e-4) << "waits its delay first";
    // One second after the press, less the 0.5 s delay, the 1 s turn to 60 is halfway, at 30.
    s.run_for(0.5);
    EXPECT_NEAR(s.transform("Card").local_rotation().x, 30, 0.5);
    EXPECT_NEAR(s.transform("Card").local_rotation().y, 20, 1e-4);
    EXPECT_NEAR(s.transform("Card").local_rotation().z, 30, 1e-4);

    // Lets the x turn finish, so x rests at 60 while the next turn moves z from 30 to 90 and
    // passes 60 after 1 s of its 2.
    s.run_for(0.5);
    s.press("Speed");
    s.run_for(1);
    EXPECT_NEAR(s.transform("Card").local_rotation().z, 60, 0.5) << "halfway in 2 s";
    EXPECT_NEAR(s.transform("Card").local_rotation().x, 60, 1e-4);

    // The scene loaded with this axis in it: unlike an easing or loop name, it is looked at only
    // when the operation runs.
    s.press("Bad");
    EXPECT_TRUE(s.engine.log.contains("Helper: \"w\" is not an axis"));
}

TEST(Helper, PlaySoundLeavesASoundThatIsPlayingAlone) {
    HelperScreen s(R"({"Music": [["PlaySound", ["Music", 0]]],
                       "Chime": [["PlaySound", ["Chime", 0.5]]]})");
    // This direct play is the one start counted below, so a total of 1 means that PlaySound added
    // none.
    s.object("Music").get<lq::AudioSource>()->play();
    s.press("Music");
    s.run_for(0.1);
    EXPECT_EQ(s.started("Music"), 1) << "a playing sound is not started again";

    s.press("Chime");
    // Stops one frame short of the delay, and the single frame after it must start the sound. This
    // pins the delay to the frame.
    s.run_for(0.5 - kFrame);
    EXPECT_EQ(s.started("Chime"), 0);
    s.frame();
    EXPECT_EQ(s.started("Chime"), 1);
}

TEST(Helper, IndicationOnRestoresScaleOneNotTheScaleBeforeOff) {
    HelperScreen s(R"({"Off": [["IndicationOff", ["Card"]]], "On": [["IndicationOn", ["Card"]]]})");
    s.press("Off");
    EXPECT_EQ(s.transform("Card").local_scale(), (lq::Vec3{0, 0, 1})) << "at once";
    s.press("On");
    // Card began at (0.4, 0.6), so getting 1 here shows that the earlier scale is not brought
    // back.
    EXPECT_EQ(s.transform("Card").local_scale(), (lq::Vec3{1, 1, 1}));
}

// One press starts them all; each waits on its own and none holds up another.
TEST(Helper, DelayedOperationsRunSideBySide) {
    HelperScreen s(R"({"Show": [
        ["MoveObjectX", ["Card", 3, 1, 0.5]], ["MoveObjectY", ["Other", 0, 0.5, 0.25]],
        ["MoveObject", ["Parent", -1, -1, 1, 0]], ["SetScale", ["Card", 0.8, 1.2, 0.5, 1]],
        ["SetSortingOrder", ["Card", 9, 0.75]], ["SetAlphaColor", ["Card", 1, 0.25]],
        ["PlayParticle", ["Sparkles", 0.25]], ["StopParticle", ["Sparkles", 1.25]],
        ["AddScaleBtn", ["Other", 1.5]], ["enable_disable_collider", ["Card", false, 0.5]],
        ["enable_disable_objects", ["Other", false, 2]]]})");
    auto* sparkles = s.object("Sparkles").get<lq::ParticleSystem>();
    s.press("Show");

    // The checks follow one clock that starts at the press and stops at 0.25, 0.5, 0.75, 1, 1.5
    // and 2 s.
    s.run_for(0.25);
    EXPECT_TRUE(sparkles->is_playing());
    EXPECT_FLOAT_EQ(s.x("Card"), 1) << "MoveObjectX still waits";
    // Parent goes from 1 to -1 in 1 s, so after a quarter of it x is 1 - 2 * 0.25 = 0.5.
    EXPECT_NEAR(s.x("Parent"), 0.5f, 0.02f) << "MoveObject is linear and starts at once";

    s.run_for(0.25);
    EXPECT_FALSE(s.object("Card").get<lq::BoxCollider>()->enabled());
    // The move from 3 to 0 began at 0.25 s and is halfway through its 0.5 s; a linear one would
    // still be at 1.5.
    EXPECT_LT(s.y("Other"), 0) << "MoveObjectY has started and overshoots, out-back";
    EXPECT_EQ(s.card_sprite().sorting_order, 2);

    s.run_for(0.25);
    EXPECT_EQ(s.card_sprite().sorting_order, 9);
    EXPECT_NEAR(s.y("Other"), 0, 1e-4) << "out-back lands on its target";
    // MoveObjectX began at 0.5 s and is 0.25 s into its 1 s, so x is 1 + (3 - 1) * 0.25 = 1.5.
    EXPECT_NEAR(s.x("Card"), 1.5f, 0.02f) << "linear, halfway";

    s.run_for(0.25);
    // In SetAlphaColor the delay comes before the alpha: 1 is the wait and 0.25 the new alpha.
    // SetSortingOrder has its delay last.
    EXPECT_FLOAT_EQ(s.card_sprite().color().a, 0.25f);
    EXPECT_FLOAT_EQ(s.card_sprite().color().r, 1);
    EXPECT_NEAR(s.transform("Card").local_scale().x, 0.4f, 1e-4) << "SetScale still waits";

    s.run_for(0.5);
    // The scene gives particles a lifetime of 0.1 s, so those left at the stop are gone by about
    // 1.35 s, ahead of this check at 1.5 s.
    EXPECT_FALSE(sparkles->is_playing()) << "stopped at 1.25 s; the last sparkles have faded";
    EXPECT_NEAR(s.transform("Card").local_scale().x, 0.8f, 1e-4);
    EXPECT_NEAR(s.transform("Card").local_scale().y, 1.2f, 1e-4);
    EXPECT_NEAR(s.x("Card"), 3, 1e-4);
    EXPECT_NE(s.object("Other").get<ScaleBtnEffect>(), nullptr);
    EXPECT_TRUE(s.object("Other").active_self());
    s.run_for(0.5);
    EXPECT_FALSE(s.object("Other").active_self());
}

TEST(Helper, TheAtOnceOperationsActBeforeTheNextFrame) {
    HelperScreen s(R"({"Now": [["SetMeshRenderer", ["Card", false]],
                               ["SetParticlePosition", ["Sparkles", "Card"]],
                               ["enable_disable_collider", ["Card", false, 0]]]})");
    s.press("Now");
    EXPECT_FALSE(s.object("Card").get<lq::MeshRenderer>()->enabled());
    EXPECT_FALSE(s.object("Card").get<lq::BoxCollider>()->enabled()) << "a delay of 0 waits not";
    // Card's world position, not its local (1, 0), since Sparkles has no parent to share.
    EXPECT_EQ(s.transform("Sparkles").position(), (lq::Vec3{2, 1, 0}));
}

TEST(Helper, AddDragAttachesTheStickerDragByItsNameAfterItsDelay) {
    HelperScreen s(R"({"Drag": [["AddDrag", ["Card", 0.5]]]})");
    s.press("Drag");
    s.run_for(0.5 - kFrame);
    EXPECT_FALSE(s.object("Card").get<Drag>());
    s.frame();
    EXPECT_TRUE(s.object("Card").get<Drag>());
}

TEST(Helper, ANameThatFindsNothingIsLoggedAndTheOthersCarryOn) {
    HelperScreen s(R"({"Go": [["PlaySound", ["Gone", 0]], ["IndicationOff", ["Card"]]]})");
    s.press("Go");
    // The missing name did not stop the scene from loading; it is looked up on the press, and the
    // next call of that same press still runs.
    EXPECT_TRUE(s.engine.log.contains("Helper: no object \"Gone\""));
    EXPECT_EQ(s.transform("Card").local_scale().x, 0);
}

TEST(Helper, TheLinksLogTheirLineAndOpenTheirPage) {
    HelperScreen s(R"({"Policy": [["CallBackPolicyLink", []]], "More": [["CallBackMoreLink", []]],
                       "Rate": [["CallBackRateLink", []]]})",
                   R"({"PolicyLink": "https://example.com/policy",
                       "MoreGameLink": "https://example.com/more",
                       "RateLink": "https://example.com/rate"})");
    s.press("Policy");
    s.press("More");
    s.press("Rate");
    auto lines = s.engine.log.lines();
    // std::find compares whole lines, so the wording and the braces around the address must match
    // exactly.
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "_QV Privacy Policy Link {https://example.com/policy}"),
              lines.end());
    EXPECT_NE(
        std::find(lines.begin(), lines.end(), "_QV More Games Link {https://example.com/more}"),
        lines.end());
    EXPECT_NE(
        std::find(lines.begin(), lines.end(), "_QV More Games Link {https://example.com/rate}"),
        lines.end())
        << "the rate link's line also reads More Games Link";
    // Comparing the full list also checks that each press opened one page and that they came in
    // the order of the presses.
    EXPECT_EQ(s.browser.opened(),
              (std::vector<std::string>{"https://example.com/policy", "https://example.com/more",
                                        "https://example.com/rate"}));
}

TEST(Helper, LinksNotSetInTheSceneAreTheGamesSettings) {
    // Neither buttons nor Helper fields are given, so the links can come only from the settings.
    HelperScreen s("{}");
    const GameSettings& settings = GameSettings::get(s.engine);
    EXPECT_EQ(s.helper->RateLink, settings.rate_url);
    EXPECT_EQ(s.helper->PolicyLink, settings.privacy_policy_url);
    EXPECT_EQ(s.helper->MoreGameLink, settings.more_games_url);
    // Without this, empty links on both sides would pass the comparisons above.
    EXPECT_FALSE(settings.rate_url.empty());
}

}  // namespace
