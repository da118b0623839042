/*
 * Decodes JSON snippets into C++ values and compares both the value and the exact error text. The
 * decode helpers turn the codec's result into one string, empty on success. Plain values need no
 * surroundings, but references need a LoadContext with a scene. Until its objects_built flag is
 * set, a reference is queued in deferred and filled in when that step is run; afterwards it is
 * resolved during the decode itself.
 */
#include "engine/scene/field_codec.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/scene/field_value.h"
#include "engine/scene/registry.h"
#include "tests/engine/scene/fixture.h"

namespace lq {

// Has no fields to read: it is there to be found, or missed, through a Ref<CodecMark>.
struct CodecMark : Component {};
LQ_REGISTER(CodecMark) {}

namespace {

// Decodes text as a T into out; the error when it fails.
template <class T>
std::string decode(const char* text, T& out, LoadContext& ctx) {
    nlohmann::json j = nlohmann::json::parse(text);
    std::string error;
    // A failure that gives no message becomes "?", as an empty string would read as success.
    if (!FieldCodec<T>::decode(FieldValue(j), out, ctx, error)) return error.empty() ? "?" : error;
    return "";
}

template <class T>
std::string decode(const char* text, T& out) {
    // The context ends with the call, and any deferred step with it, so this form does not suit
    // references that are resolved later.
    LoadContext ctx;
    return decode(text, out, ctx);
}

TEST(FieldCodec, NumbersAndFlagsAndTexts) {
    int i = 0;
    float f = 0;
    bool b = false;
    std::string s;
    EXPECT_EQ(decode("3", i), "");
    EXPECT_EQ(i, 3);
    EXPECT_EQ(decode("-2", i), "");
    EXPECT_EQ(i, -2);
    EXPECT_EQ(decode("3.5", i), "expected a whole number");
    EXPECT_EQ(decode("\"3\"", i), "expected a number");
    EXPECT_EQ(decode("0.25", f), "");
    EXPECT_EQ(f, 0.25f);
    EXPECT_EQ(decode("4", f), "") << "a whole number is a fine float";
    EXPECT_EQ(f, 4.0f);
    EXPECT_EQ(decode("true", b), "");
    EXPECT_TRUE(b);
    EXPECT_EQ(decode("1", b), "expected true or false");
    EXPECT_EQ(decode("\"Nailed it!\"", s), "");
    EXPECT_EQ(s, "Nailed it!");
    EXPECT_EQ(decode("null", s), "expected a string");
}

TEST(FieldCodec, VectorsAndColours) {
    struct Case {
        const char* text;
        Color color;
        const char* error;
    };
    // Two hex digits make one channel: 80 is 128, giving 128/255, and 40 is 64, giving an alpha of
    // 64/255. Without a fourth channel, in either form, alpha is 1.
    const Case colours[] = {
        {"\"#ff8000\"", {1, 128 / 255.0f, 0, 1}, ""},
        {"\"#FF800040\"", {1, 128 / 255.0f, 0, 64 / 255.0f}, ""},
        {"[0.5, 0.25, 1]", {0.5f, 0.25f, 1, 1}, ""},
        {"[0.5, 0.25, 1, 0.5]", {0.5f, 0.25f, 1, 0.5f}, ""},
        {"\"#ff80\"", {}, "expected a colour \"#rrggbb\" or \"#rrggbbaa\""},
        {"\"#gg8000\"", {}, "expected a colour \"#rrggbb\" or \"#rrggbbaa\""},
        {"[1, 1]", {}, "expected a list of 3 to 4 numbers"},
        {"[1, \"x\", 1]", {}, "expected numbers"},
    };
    for (const Case& c : colours) {
        SCOPED_TRACE(c.text);
        Color out;
        EXPECT_EQ(decode(c.text, out), c.error);
        if (!*c.error) {
            EXPECT_EQ(out, c.color);
        }
    }
    Vec2 v2;
    EXPECT_EQ(decode("[1, 2]", v2), "");
    EXPECT_EQ(v2, (Vec2{1, 2}));
    EXPECT_EQ(decode("[1, 2, 3]", v2), "expected a list of 2 numbers");
    // Starts at nines so that the z of 0 after a list of two numbers is shown to be written, not
    // left over.
    Vec3 v3{9, 9, 9};
    EXPECT_EQ(decode("[1, 2]", v3), "");
    EXPECT_EQ(v3, (Vec3{1, 2, 0}));
    EXPECT_EQ(decode("[1, 2, 3]", v3), "");
    EXPECT_EQ(v3, (Vec3{1, 2, 3}));
}

TEST(FieldCodec, ListsNameTheItemThatIsWrong) {
    // Starts with an item in it, to show that decoding replaces the list and does not append to
    // it.
    std::vector<int> ints{7};
    EXPECT_EQ(decode("[1, 2, 3]", ints), "");
    EXPECT_EQ(ints, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(decode("[]", ints), "");
    EXPECT_TRUE(ints.empty());
    EXPECT_EQ(decode("[1, \"two\"]", ints), "[1]: expected a number");
    EXPECT_EQ(decode("{\"a\": 1}", ints), "expected a list");
    std::vector<std::vector<float>> rows;
    // Each level puts its own index in front: row 1, then item 1 in that row, which is true and
    // not a number.
    EXPECT_EQ(decode("[[1], [2, true]]", rows), "[1]: [1]: expected a number");
}

TEST(FieldCodec, ReferencesResolveByNameAndPathOnceTheObjectsExist) {
    testing::EngineFixture f;
    Object& panel = f.scene->create("Panel");
    Object& first = panel.add_child(std::make_unique<Object>("Consent"));
    Object& second = panel.add_child(std::make_unique<Object>("Tick"));
    second.add<CodecMark>();
    LoadContext ctx;
    ctx.scene = f.scene;
    ctx.world = &f.engine;
    Ref<Object> by_name, by_path, by_index, none;
    // Points at something first, so that the null below is seen to clear it. A null needs no
    // lookup and is not queued, hence three deferred steps for four references.
    none = &panel;
    EXPECT_EQ(decode("\"Consent\"", by_name, ctx), "");
    EXPECT_EQ(decode("\"Panel/Tick\"", by_path, ctx), "");
    EXPECT_EQ(decode("\"Panel/0\"", by_index, ctx), "");
    EXPECT_EQ(decode("null", none, ctx), "");
    EXPECT_EQ(by_name.get(), nullptr) << "deferred until every object exists";
    ASSERT_EQ(ctx.deferred.size(), 3u);
    for (auto& step : ctx.deferred) {
        std::string why;
        EXPECT_TRUE(step(why)) << why;
    }
    EXPECT_EQ(by_name.get(), &first);
    EXPECT_EQ(by_path.get(), &second);
    EXPECT_EQ(by_index.get(), &first);
    EXPECT_EQ(none.get(), nullptr);

    // From here on a failed lookup is returned by decode itself, which lets the messages be
    // checked directly.
    ctx.objects_built = true;
    Ref<CodecMark> mark;
    EXPECT_EQ(decode("\"Panel/1\"", mark, ctx), "");
    EXPECT_EQ(mark.get(), second.get<CodecMark>());
    // Consent is found by its index but carries no CodecMark, so the message gives its real path
    // and not the text that was looked up.
    EXPECT_EQ(decode("\"Panel/0\"", mark, ctx), "no CodecMark on \"Panel/Consent\"");
    EXPECT_EQ(decode("\"Panel/9\"", by_name, ctx), "no object \"Panel/9\" in the scene");
    EXPECT_EQ(decode("\"Ghost\"", by_name, ctx), "no object \"Ghost\" in the scene");
    EXPECT_EQ(decode("3", by_name, ctx), "expected the name or path of an object");
}

TEST(FieldCodec, AScopeIsSearchedBeforeTheScene) {
    testing::EngineFixture f;
    Object& outside = f.scene->create("Label");
    // Never added to the scene, so its parts can be reached only through the scope pushed below.
    Object tile("Tile");
    Object& inside = tile.add_child(std::make_unique<Object>("Label"));
    LoadContext ctx;
    ctx.scene = f.scene;
    ctx.world = &f.engine;
    // The scope answers to the extra name Tile_Template as well as to the object's own name, Tile.
    ctx.scopes.push_back({&tile, {"Tile_Template"}});
    EXPECT_EQ(ctx.resolve("Label"), &inside);
    EXPECT_EQ(ctx.resolve("Tile_Template/Label"), &inside);
    EXPECT_EQ(ctx.resolve("Tile_Template"), &tile);
    EXPECT_EQ(ctx.resolve("Tile/0"), &inside);
    // With an empty second argument the scope is passed over and the scene's own Label is found.
    EXPECT_EQ(ctx.resolve("Label", {}), &outside);
}

}  // namespace
}  // namespace lq
