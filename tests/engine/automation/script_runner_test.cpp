/*
 * Plays short text scripts against a small engine and checks how many frames they cost, what they
 * press and what they report. Each script is parsed into commands and run by a ScriptRunner over
 * an EngineHost, which opens a scene that the test fills in through a callback and then counts
 * every frame it steps. Presses go through the engine's pointer router, so a world object needs a
 * collider and an interface button needs the event system. Results come back as an exit code with
 * a message, as text in the output stream, and as names that the buttons push into a shared list.
 */
#include "engine/automation/script_runner.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_source.h"
#include "engine/automation/script_host.h"
#include "engine/input/back_key.h"
#include "engine/input/box_collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"

namespace lq {
namespace {

// A bare engine with the services the driver looks at; the screen is built
// in code when the script opens it.
class EngineHost : public ScriptHost {
  public:
    // The engine is given pointers to members of this host, not copies. The event system is added
    // twice: as a router layer, so that presses reach interface buttons, and as a service, so that
    // it can be looked up by type.
    EngineHost() {
        engine_.log.set_echo(false);
        engine_.provide<AudioBackend>(&audio_);
        engine_.router.add_layer(&events_);
        engine_.provide<EventSystem>(&events_);
    }
    Engine& engine() override { return engine_; }
    // Reads the store before the scene exists, so a test can tell whether a write came before or
    // after the opening. The build callback runs last, once the scene belongs to the engine, and
    // may be left unset for an empty scene. The scene's number 0 is what expect-scene compares
    // with.
    bool open_first_scene(std::string&) override {
        store_when_opened = engine_.store().get_int("consent");
        engine_.open_scene(std::make_unique<Scene>("fixture", 0));
        if (build) build(*engine_.scene());
        return true;
    }
    // The only place where time moves, so the frame count is exactly the number of frames a script
    // has cost.
    void run_frame() override {
        engine_.step(frame_seconds());
        engine_.end_frame();
        ++frames;
    }
    // Always fails, and its reason ends up at the tail of the runner's own message: "cannot save
    // screenshot out.png: no renderer".
    bool save_screenshot(const std::string&, std::string& error) override {
        error = "no renderer";
        return false;
    }

    std::function<void(Scene&)> build;
    int frames = 0;
    // Stays -1 until a scene is opened, so a test that expects 1 also proves that the opening took
    // place.
    int store_when_opened = -1;

  private:
    // Declared before the event system, which is constructed from it; members are built in the
    // order they are declared.
    Engine engine_;
    SilentAudio audio_{nullptr};
    EventSystem events_{engine_};
};

class ScriptRunnerTest : public ::testing::Test {
  protected:
    // Makes a new runner for each call but keeps the same host, so the frame count, the store and
    // the fired list carry over between calls within one test. The parse check is not fatal: a
    // script that does not parse marks the test failed and what was parsed is still run.
    ScriptOutcome play(const std::string& text) {
        ParsedScript script = parse_script(text);
        EXPECT_EQ(script.error, "");
        return ScriptRunner(host, out).run(script.commands);
    }
    // A world tap button that plays the audio source on itself.
    static void sound_button(Scene& s, const std::string& name) {
        Object& o = s.create(name);
        o.add<BoxCollider>();
        AudioSource& a = o.add<AudioSource>();
        // The binding holds a reference to the audio source on the same object, so it can be
        // called only while that object lives.
        o.add<Button>().on_click.push_back(Binding{"AudioSource.play", [&a] { a.play(); }});
    }
    // The name is what tap looks up and the operation is what tap-op looks up. The handler copies
    // the name, because the parameter is gone by the time the button is clicked, and pushes it
    // into the fired list, so a test can see both which button fired and how often.
    Object& labelled(Scene& s, const std::string& name, const std::string& op) {
        Object& o = s.create(name);
        o.add<BoxCollider>();
        o.add<Button>().on_click.push_back(Binding{op, [this, name] { fired.push_back(name); }});
        return o;
    }

    EngineHost host;
    std::ostringstream out;
    std::vector<std::string> fired;
};

TEST_F(ScriptRunnerTest, TimeAdvancesInWholeFramesOfTheFixedStep) {
    struct Case {
        const char* script;
        int frames;
    };
    // The step is a sixtieth of a second: 0.5 s is 30 frames, while 0.01 s is only 0.6 of a step
    // and still costs one whole frame. A tap costs two, one for the press and one for the release.
    // Checks and a wait of nothing cost none, so they see the state the previous frame left.
    const Case cases[] = {
        {"wait 0.5", 30},
        {"wait 0.01", 1},
        {"wait 0", 0},
        {"frames 3", 3},
        {"tap-op Button.go", 2},
        {"down 0 0", 1},
        {"move 1 1 4", 4},
        {"up", 1},
        {"back", 1},
        {"expect-scene 0", 0},
    };
    for (const Case& c : cases) {
        // A new host for each case starts the frame count from zero, so the cases cannot add to
        // each other.
        EngineHost fresh;
        fresh.build = [&](Scene& s) {
            Object& o = s.create("Go");
            o.add<BoxCollider>();
            o.add<Button>().on_click.push_back(Binding{"Button.go", [] {}});
            // The "back" case fails without an active BackKey, so the object carries one beside
            // its button.
            o.add<BackKey>();
        };
        ParsedScript script = parse_script(c.script);
        ScriptOutcome outcome = ScriptRunner(fresh, out).run(script.commands);
        EXPECT_EQ(outcome.exit_code, 0) << c.script << ": " << outcome.message;
        EXPECT_EQ(fresh.frames, c.frames) << c.script;
    }
}

// A page calls the game once an animation frame: each step plays exactly
// one frame, and the checks between frames see what a whole run sees.
TEST_F(ScriptRunnerTest, StepsPlayOneFrameEachAndEndWithTheOutcome) {
    host.build = [&](Scene& s) { labelled(s, "Play", "Menu.play"); };
    // The wait of 0.05 s is three frames, the tap two and "frames 2" two more. The log line and
    // both scene checks take no frame of their own.
    ParsedScript script =
        parse_script("log start\nwait 0.05\ntap Play\nexpect-scene 0\nframes 2\nexpect-scene 3\n");
    ScriptRunner runner(host, out);
    runner.begin(script.commands);
    int steps = 0;
    // A true result means that a frame was played. Commands without a frame are worked through on
    // the way to the next one, so the call that meets the failing last line plays nothing and
    // returns false.
    while (runner.step()) {
        ++steps;
        ASSERT_EQ(host.frames, steps) << "one frame a step";
        // Frames 1 to 3 are the wait and frame 4 is the press, so the click comes with frame 5.
        if (steps == 5) {
            EXPECT_EQ(fired, (std::vector<std::string>{"Play"})) << "the tap's release";
        }
    }
    EXPECT_EQ(steps, 3 + 2 + 2);
    EXPECT_EQ(out.str(), "start\n");
    EXPECT_EQ(runner.outcome().exit_code, 1);
    EXPECT_EQ(runner.outcome().message, "line 6: expected scene 3, saw 0");
    EXPECT_FALSE(runner.step()) << "an ended script plays nothing more";
    EXPECT_EQ(host.frames, steps);
}

TEST_F(ScriptRunnerTest, StoreLinesBeforePlayAreWrittenBeforeTheFirstScreenOpens) {
    ScriptOutcome outcome = play("set-store consent int 1\nlog starting\nexpect-store consent 1");
    EXPECT_EQ(outcome.exit_code, 0) << outcome.message;
    EXPECT_EQ(host.store_when_opened, 1);
    EXPECT_EQ(out.str(), "starting\n");
}

TEST_F(ScriptRunnerTest, ATapIsAPressOnOneFrameAndAReleaseOnTheNext) {
    host.build = [&](Scene& s) {
        // Moved off the centre, so the tap has to aim at the object's own position to hit it.
        labelled(s, "Play", "Menu.play").transform().set_local_position({2, -1, 0});
    };
    EXPECT_EQ(play("tap Play").exit_code, 0);
    EXPECT_EQ(fired, (std::vector<std::string>{"Play"}));
}

// Off screen a press reaches nothing, so a script that taps there would
// silently miss; it is told why instead.
TEST_F(ScriptRunnerTest, PressingWhatIsOffScreenFailsTheLine) {
    host.build = [&](Scene& s) {
        // The view is six units tall and 16:9, so it ends about 5.33 units to either side. At 7.2
        // the centre is outside by its x alone; 0.47 is well within the height.
        labelled(s, "Parked", "Spa.next").transform().set_local_position({7.2f, 0.47f, 0});
    };
    // All three ways to press give the same message. Even tap-op, which searches by operation,
    // reports the name of the object it found.
    for (const char* line : {"tap Parked", "tap-op Spa.next", "down-on Parked"}) {
        ScriptOutcome outcome = play(line);
        EXPECT_EQ(outcome.exit_code, 1) << line;
        EXPECT_EQ(outcome.message,
                  "line 1: expected Parked on screen to press it, saw its centre at (7.2, 0.47), "
                  "outside the view")
            << line;
    }
    EXPECT_TRUE(fired.empty());
}

TEST_F(ScriptRunnerTest, TapsInterfaceButtonsThroughTheEventSystem) {
    host.build = [&](Scene& s) {
        Object& canvas = s.create("Canvas");
        canvas.add<Canvas>();
        Object& b = canvas.add_child(std::make_unique<Object>("Ok"));
        b.transform().set_local_position({300, -200, 0});
        // There is no BoxCollider here, so a hit can come only through the event system's layer,
        // which works from the image and its size.
        b.add<UiImage>().size = {120, 60};
        b.add<Button>().on_click.push_back(Binding{"Popup.ok", [this] { fired.push_back("Ok"); }});
    };
    ScriptOutcome outcome = play("tap-op Popup.ok");
    EXPECT_EQ(outcome.exit_code, 0) << outcome.message;
    EXPECT_EQ(fired, (std::vector<std::string>{"Ok"}));
}

TEST_F(ScriptRunnerTest, TapOpNeedsExactlyOneActiveBoundTarget) {
    host.build = [&](Scene& s) {
        // Two active buttons share one operation and a third is inactive under another, which
        // gives one search with too many matches and one with none: an inactive button is not
        // counted.
        labelled(s, "A", "Menu.play");
        labelled(s, "B", "Menu.play").transform().set_local_position({3, 0, 0});
        labelled(s, "C", "Menu.rate").set_active(false);
    };
    ScriptOutcome outcome = play("tap-op Menu.play");
    EXPECT_EQ(outcome.exit_code, 1);
    EXPECT_EQ(outcome.message, "line 1: expected one active button bound to Menu.play, saw 2");
    EXPECT_EQ(play("tap-op Menu.rate").message,
              "line 1: expected one active button bound to Menu.rate, saw 0");
    EXPECT_TRUE(fired.empty());
}

TEST_F(ScriptRunnerTest, NamesMustMatchExactlyOneObjectAndChildIndicesMustExist) {
    host.build = [&](Scene& s) {
        Object& panel = s.create("Star_Panel");
        Object& row = panel.add_child(std::make_unique<Object>("Row"));
        row.add_child(std::make_unique<Object>("Star")).set_active(false);
        s.create("Twin");
        s.create("Twin");
    };
    struct Case {
        const char* script;
        const char* message;
    };
    // A path is an object's name followed by child indices counted from zero, so Star_Panel/0/0 is
    // the first child of Row. Messages spell the path out in names. Inactive objects can still be
    // found, which is what lets the first row check one, but they cannot be pressed.
    const Case cases[] = {
        {"expect-active Star_Panel/0/0 false", ""},
        {"expect-active Star_Panel/0/0 true",
         "line 1: expected Star_Panel/0/0 active, saw inactive"},
        {"expect-active Nobody true", "line 1: no object named \"Nobody\""},
        {"expect-active Twin true", "line 1: 2 objects named \"Twin\" (Twin, Twin)"},
        {"expect-active Star_Panel/0/1 true", "line 1: Star_Panel/Row has 1 children, no child 1"},
        {"tap Star_Panel/0/0",
         "line 1: expected Star_Panel/Row/Star active to press it, saw it inactive"},
    };
    for (const Case& c : cases) EXPECT_EQ(play(c.script).message, c.message) << c.script;
}

TEST_F(ScriptRunnerTest, ExpectPlayedLooksOnlyAtSoundsStartedSinceTheLastOne) {
    host.build = [&](Scene& s) { sound_button(s, "Ding"); };
    // The first check uses up the sound that the tap started. The second passes no new sound on
    // its way and fails, although the sound did play earlier in the script.
    ScriptOutcome outcome = play("tap Ding\nexpect-played Ding\nexpect-played Ding");
    EXPECT_EQ(outcome.exit_code, 1);
    EXPECT_EQ(outcome.message,
              "line 3: expected sound \"Ding\" played, saw none since the last check");
}

TEST_F(ScriptRunnerTest, PointerGlidesAndDragsTheObjectItPressed) {
    // Null until the script opens the scene, because the build callback fills it in. It is read
    // only after the run.
    Slider* slider = nullptr;
    host.build = [&](Scene& s) {
        Object& box = s.create("Box");
        box.add<BoxCollider>().size = {2, 2};
        Object& target = s.create("Target");
        target.transform().set_local_position({4, 2, 0});
        Object& canvas = s.create("Canvas");
        canvas.add<Canvas>();
        // Well away from the box: a slider's track takes presses too.
        Object& track = canvas.add_child(std::make_unique<Object>("Size"));
        track.transform().set_local_position({0, -300, 0});
        Object& handle = track.add_child(std::make_unique<Object>("Handle"));
        slider = &track.add<Slider>();
        slider->handle = Ref<Object>(&handle);
        slider->on_released.push_back(
            Binding{"Size.released", [this] { fired.push_back("released"); }});
    };
    // The box has no drag handler, so it must still be at the origin after the pointer has glided
    // away from it. The "up" has to come before the slider line, which makes a press of its own.
    // The star in expect-pos skips y, and 0.001 narrows the allowed difference.
    ScriptOutcome outcome = play(
        "down-on Box\nmove-to Target 10\nexpect-pos Box 0 0\nup\n"
        "slider Size 0.25\nexpect-pos Handle -75 * 0.001");
    EXPECT_EQ(outcome.exit_code, 0) << outcome.message;
    EXPECT_FALSE(host.engine().pointer.held()) << "the slider is let go as a drag is";
    EXPECT_FLOAT_EQ(slider->value, 0.25f);
    // One entry only: the slider's release is heard once, and the earlier drag of the box has not
    // touched it.
    EXPECT_EQ(fired, (std::vector<std::string>{"released"}));
}

TEST_F(ScriptRunnerTest, ChecksReportWhatTheySaw) {
    Sprite hand{"hand-1"};
    auto build = [&hand](EngineHost& h) {
        // The store value and the log line are written while the scene is being built, so they are
        // already there when the first command runs.
        h.build = [&hand, &h](Scene& s) {
            Object& o = s.create("Hand");
            o.transform().set_local_position({1, 2, 0});
            o.transform().set_local_scale({0.5f, 0.7f, 1});
            o.add<SpriteRenderer>().sprite = &hand;
            o.get<SpriteRenderer>()->tint = {1, 0.5f, 0, 1};
            s.create("Label").add<Text>().text = "20 stars";
            // Disabled but still on a live object: expect-visible reports it as hidden, and
            // expect-field counts it beside Hand's renderer, which gives the "saw 2".
            s.create("Hidden").add<SpriteRenderer>().set_enabled(false);
            s.create("Bare");
            h.engine().store().set_float("volume", 0.5f);
            h.engine().log.line("Success : saved");
        };
    };
    struct Case {
        const char* script;
        const char* message;
    };
    // Rows that should pass expect no message. Positions, scales and colours allow a difference of
    // 0.01 unless a last number widens it: 1.005 passes for 1, and 1.1 fails until 0.2 is given.
    // Bare draws nothing, so its visibility check fails even when false is asked for. A key that
    // was never stored passes against 0 but not against 1.
    const Case cases[] = {
        {"expect-scene 0", ""},
        {"expect-scene 2", "line 1: expected scene 2, saw 0"},
        {"expect-pos Hand 1 2", ""},
        {"expect-pos Hand 1.005 * ", ""},
        {"expect-pos Hand 1.1 2", "line 1: expected Hand at (1.1, 2) within 0.01, saw (1, 2)"},
        {"expect-pos Hand 1.1 2 0.2", ""},
        {"expect-scale Hand * 0.5",
         "line 1: expected Hand scaled (*, 0.5) within 0.01, saw (0.5, 0.7)"},
        {"expect-sprite Hand hand-1", ""},
        {"expect-sprite Hand hand-2",
         "line 1: expected Hand to show sprite \"hand-2\", saw \"hand-1\""},
        {"expect-sprite Bare x",
         "line 1: expected Bare to show sprite \"x\", saw no sprite renderer or image"},
        {"expect-visible Hand true", ""},
        {"expect-visible Hidden true",
         "line 1: expected Hidden visible, saw hidden (its drawing is disabled)"},
        {"expect-visible Bare false",
         "line 1: expected Bare to be drawn, saw no renderer, image or text"},
        {"expect-color Hand 1 0.5 0 1", ""},
        {"expect-color Hand 1 0.52 0 1 0.05", ""},
        {"expect-color Hand 1 0.52 0 1",
         "line 1: expected Hand coloured (1, 0.52, 0, 1) within 0.01, saw (1, 0.5, 0, 1)"},
        {"expect-color Label 1 1 1 1", ""},
        {"expect-color Bare 1 1 1 1",
         "line 1: expected Bare coloured (1, 1, 1, 1) within 0.01, saw no renderer, image or text"},
        {"expect-text Label 20 stars", ""},
        {"expect-field Text.text 20 stars", ""},
        {"expect-field Text.font_size 36.00001", ""},
        {"expect-field Text.text 21 stars",
         "line 1: expected Text.text = \"21 stars\", saw \"20 stars\""},
        {"expect-field SpriteRenderer.flip_x false",
         "line 1: expected one live SpriteRenderer for SpriteRenderer.flip_x, saw 2"},
        {"expect-field Nothing.x 1",
         "line 1: expected a field of Nothing, which is no registered class"},
        {"expect-field Text.nope 1",
         "line 1: expected Text.nope, but Text registers no readable field \"nope\""},
        {"expect-text Label 21 stars",
         "line 1: expected Label to read \"21 stars\", saw \"20 stars\""},
        {"expect-text Hand x", "line 1: expected Hand to read \"x\", saw no Text"},
        {"expect-store volume 0.5", ""},
        {"expect-store volume 0.6", "line 1: expected store volume = \"0.6\", saw 0.5"},
        {"expect-store missing 0", ""},
        {"expect-store missing \"\"", ""},
        {"expect-store missing 1", "line 1: expected store missing = \"1\", saw nothing stored"},
        {"expect-log Success", ""},
        {"await-log Success", ""},
        {"expect-log Failure",
         "line 1: expected a log line containing \"Failure\", saw none (last: \"Success : "
         "saved\")"},
        {"screenshot out.png", "line 1: cannot save screenshot out.png: no renderer"},
    };
    for (const Case& c : cases) {
        EngineHost fresh;
        build(fresh);
        ParsedScript script = parse_script(c.script);
        // Fatal, so that a mistyped row is not taken for a check that failed.
        ASSERT_EQ(script.error, "") << c.script;
        EXPECT_EQ(ScriptRunner(fresh, out).run(script.commands).message, c.message) << c.script;
    }
}

TEST_F(ScriptRunnerTest, BackPressesTheActiveBackKeyOnTop) {
    // Both keys are active on the first pass and only the screen's on the second. The exact list
    // shows that one press of back reaches a single key, not each of them in turn.
    for (bool popup_open : {true, false}) {
        EngineHost h;
        std::vector<std::string> pressed;
        h.build = [&](Scene& s) {
            s.create("Screen").add<BackKey>().on_back.push_back(
                Binding{"Screen.back", [&] { pressed.push_back("screen"); }});
            Object& popup = s.create("Popup");
            popup.add<BackKey>().on_back.push_back(
                Binding{"Popup.close", [&] { pressed.push_back("popup"); }});
            popup.set_active(popup_open);
        };
        EXPECT_EQ(ScriptRunner(h, out).run(parse_script("back").commands).exit_code, 0);
        EXPECT_EQ(pressed, (std::vector<std::string>{popup_open ? "popup" : "screen"}));
    }
}

TEST_F(ScriptRunnerTest, BackWithoutABackKeyFailsTheLine) {
    // No build callback is set, so the scene is empty. The leading line shows that messages count
    // script lines from one.
    EXPECT_EQ(play("frames 1\nback").message, "line 2: expected an active BackKey, saw none");
}

TEST_F(ScriptRunnerTest, DumpStorePrintsLinesThatSetTheSameStore) {
    // An unquoted string runs to the end of its line, spaces included, while an empty one is
    // printed as a pair of quotes so that the line can be parsed again. The stored type is printed
    // too, or 3 and 0.5 could not be told apart from text.
    ScriptOutcome outcome = play(
        "set-store a int 3\nset-store b float 0.5\nset-store c string two words\n"
        "set-store d string \"\"\ndump-store");
    EXPECT_EQ(outcome.exit_code, 0);
    EXPECT_EQ(out.str(),
              "set-store a int 3\nset-store b float 0.5\nset-store c string two words\nset-store d "
              "string \"\"\n");
}

// A file given by mistake, or one that never ends, is refused after at most
// a script's worth of reading.
TEST(ReadScript, AFileLongerThanAScriptIsRefusedWithoutReadingItAll) {
    std::vector<ScriptCommand> commands;
    // This device never comes to an end, so the call returns only because reading stops at the
    // limit of 1048576 bytes, which is 1 << 20.
    ScriptOutcome zero = read_script("/dev/zero", commands);
    // A script that is refused gives 2, while a line that fails during play gives 1.
    EXPECT_EQ(zero.exit_code, 2);
    EXPECT_EQ(zero.message, "/dev/zero: longer than 1048576 bytes; is this a script?");
    EXPECT_TRUE(commands.empty());
}

}  // namespace
}  // namespace lq
