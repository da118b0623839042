/*
 * Loads small scenes from JSON text, fires the bindings read from them and compares what the
 * probes heard. A binding entry names an operation as Class.operation, with an optional target
 * object and arguments. Loaded splices the entries into a fixed scene, opens it and points the
 * live probes at one shared list, and tap then fires one binding and returns the words it caused.
 * A load that fails leaves its message in error, so a test must look at error before it asks for
 * the button.
 */
#include "engine/scene/binding.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/scene_file.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/registry.h"
#include "tests/engine/scene/fixture.h"

namespace lq {

struct BindingProbe : Behaviour, Bindable {
    std::vector<Binding> on_tap;
    // Not a registered field: Loaded sets it once the scene is open, and until then the operations
    // run without recording.
    std::vector<std::string>* heard = nullptr;
    void note(std::string word) {
        if (heard) heard->push_back(object().name() + ":" + word);
    }
    void aim(Ref<Object> at) {
        if (heard) heard->push_back(object().name() + "->" + (at ? at->name() : "null"));
    }
    const std::vector<Binding>& bindings() const override { return on_tap; }
};

LQ_REGISTER(BindingProbe) {
    r.field("on_tap", &BindingProbe::on_tap)
        .op("note", &BindingProbe::note)
        .op("aim", &BindingProbe::aim);
}

namespace {

struct Loaded {
    testing::EngineFixture f;
    std::vector<std::string> heard;
    std::string error;

    // on_tap is raw JSON pasted in as the value of the button's field, so it must be a complete
    // list. On a failed load the constructor returns early, with no Button in the engine for
    // button() to find.
    explicit Loaded(const std::string& on_tap) {
        auto result = load_scene_text(R"({"objects": [
            {"name": "First", "components": [{"type": "BindingProbe"}]},
            {"name": "Panel", "children": [
                {"name": "Button", "components": [{"type": "BindingProbe", "on_tap": )" +
                                          on_tap + R"(}]}]}]})",
                                      "b.json", 0, f.engine);
        error = result.error;
        if (!result.scene) return;
        f.engine.open_scene(std::move(result.scene));
        f.engine.for_each_live_object([&](Object& o) {
            if (auto* p = o.get<BindingProbe>()) p->heard = &heard;
        });
    }
    BindingProbe& button() { return *f.engine.find("Button")->get<BindingProbe>(); }
    std::vector<std::string> tap(std::size_t i) {
        // Cleared first so the result holds only what this one call caused.
        heard.clear();
        button().on_tap.at(i)();
        return heard;
    }
};

using Heard = std::vector<std::string>;

TEST(Binding, TargetsAndArgumentsComeFromTheSceneFile) {
    Loaded s(R"([
        {"op": "BindingProbe.note", "args": ["hi"]},
        {"op": "BindingProbe.note", "target": "Panel/Button", "args": ["me"]},
        {"op": "BindingProbe.aim", "target": "Button", "args": ["Panel"]},
        {"op": "BindingProbe.aim", "target": "First", "args": [null]}])");
    ASSERT_EQ(s.error, "");
    EXPECT_EQ(s.tap(0), (Heard{"First:hi"})) << "no target: the first such script";
    EXPECT_EQ(s.tap(1), (Heard{"Button:me"}));
    EXPECT_EQ(s.tap(2), (Heard{"Button->Panel"}));
    EXPECT_EQ(s.tap(3), (Heard{"First->null"}));
    EXPECT_EQ(s.button().on_tap[2].label, "BindingProbe.aim");
}

TEST(Binding, ATargetThatIsGoneIsNotCalled) {
    Loaded s(R"([{"op": "BindingProbe.note", "target": "First", "args": ["late"]}])");
    ASSERT_EQ(s.error, "");
    // A copy taken before the target goes, so the call further down is made after the frame has
    // freed First, when a plain pointer would dangle.
    Binding kept = s.button().on_tap[0];
    s.f.engine.destroy(*s.f.engine.find("First"));
    EXPECT_EQ(s.tap(0), Heard{}) << "destroyed in this frame";
    s.f.frame();
    s.heard.clear();
    kept();
    EXPECT_EQ(s.heard, Heard{}) << "and freed";
}

TEST(Binding, ErrorsNameTheOperationAndWhatIsMissing) {
    // The first three messages name the binding whose object or script was not found. The last
    // three name the field and the list index, as the entry itself cannot be read.
    const std::pair<const char*, const char*> cases[] = {
        {R"([{"op": "BindingProbe.note", "target": "Nobody", "args": ["x"]}])",
         "b.json: binding BindingProbe.note: no object \"Nobody\""},
        {R"([{"op": "BindingProbe.note", "target": "Panel", "args": ["x"]}])",
         "b.json: binding BindingProbe.note: no BindingProbe on Panel"},
        {R"([{"op": "BindingProbe.aim", "target": "First", "args": ["Nowhere"]}])",
         "b.json: binding BindingProbe.aim: no object \"Nowhere\" in the scene"},
        {R"(["BindingProbe"])",
         "b.json: Panel/Button: BindingProbe.on_tap: [0]: operation \"BindingProbe\" is not of the "
         "form Class.operation"},
        {R"(["Nope.note"])",
         "b.json: Panel/Button: BindingProbe.on_tap: [0]: unknown class \"Nope\" in binding "
         "Nope.note"},
        {R"([{"target": "First"}])",
         "b.json: Panel/Button: BindingProbe.on_tap: [0]: expected {\"op\": \"Class.operation\", "
         "\"target\": ..., \"args\": [...]}"},
    };
    for (auto& [on_tap, error] : cases) {
        SCOPED_TRACE(on_tap);
        Loaded s(on_tap);
        EXPECT_EQ(s.error, error);
    }
}

TEST(Binding, AMadeInCodeBindingIsCalledAsItIsAndIgnoresClones) {
    int calls = 0;
    Binding b("Menu.play", [&] { ++calls; });
    EXPECT_TRUE(b);
    b();
    CloneMap map;
    // The map is empty and the binding wraps a lambda, so the remap must leave it working: one
    // call before and one after make the 2 expected below.
    FieldRemap<Binding>::remap(b, map);
    b();
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(Binding{});
    Binding{}();  // an empty binding does nothing
}

}  // namespace
}  // namespace lq
