/*
 * Registers a small script type and checks what the registry then offers for it: lookup by name,
 * type or component, creation, field setting from JSON, cloning, and operations bound to JSON
 * arguments. The tests reach the type through script_type(), and field writes go through set(),
 * which parses its text first. The registration sits outside the unnamed namespace and is shared
 * by all the tests, while components are made afresh in each one.
 */
#include "engine/scene/registry.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/scene/behaviour.h"
#include "engine/scene/field_value.h"
#include "tests/engine/scene/fixture.h"

namespace lq {

// Left unregistered on purpose: lookups of this type must fail, while its members are still
// reachable through the registered type derived from it.
struct RegisteredBase : Behaviour {
    int lives = 3;
    std::string said;
    void say(std::string what, int times) {
        // Clearing first makes the result depend on this call alone: "la" and 3 give "lalala"
        // whatever was said before.
        said.clear();
        for (int i = 0; i < times; ++i) said += what;
    }
};
struct RegisteredScript : RegisteredBase {
    float speed = 1;
    int started = 0;
    void start() override { ++started; }
};

// A pointer written &RegisteredScript::lives has the type int RegisteredBase::*, so this also
// proves that field() and op() accept members inherited from a base. said and started are not
// listed, and a test relies on said being absent.
LQ_REGISTER(RegisteredScript) {
    r.field("lives", &RegisteredScript::lives)
        .field("speed", &RegisteredScript::speed)
        .op("say", &RegisteredScript::say);
}

namespace {

const TypeInfo& script_type() {
    const TypeInfo* type = Registry::global().find("RegisteredScript");
    EXPECT_NE(type, nullptr);
    return *type;
}

// The text is JSON, so a string value needs its own quotes inside the literal, as in "\"many\"".
bool set(Component& c, const char* field, const char* text, std::string& error) {
    nlohmann::json j = nlohmann::json::parse(text);
    LoadContext ctx;
    return script_type().fields.at(field).set(c, FieldValue(j), ctx, error);
}

TEST(Registry, FindsATypeByNameAndByItsComponents) {
    const TypeInfo& type = script_type();
    EXPECT_EQ(type.name, "RegisteredScript");
    testing::EngineFixture f;
    Object& o = f.scene->create("O");
    Component& made = type.create(o);
    EXPECT_EQ(o.get<RegisteredScript>(), &made);
    EXPECT_EQ(Registry::global().find(made), &type);
    EXPECT_EQ(Registry::global().find(typeid(RegisteredScript)), &type);
    EXPECT_EQ(Registry::global().find("RegisteredBase"), nullptr);
    EXPECT_EQ(Registry::global().find(typeid(RegisteredBase)), nullptr);
    EXPECT_TRUE(type.is(made));
    Behaviour plain;
    EXPECT_FALSE(type.is(plain));
}

TEST(Registry, FieldsSetWhatTheSceneFileSaysAndRefuseTheWrongKind) {
    RegisteredScript s;
    std::string error;
    EXPECT_TRUE(set(s, "lives", "5", error));
    EXPECT_EQ(s.lives, 5) << "a field of the base class";
    EXPECT_TRUE(set(s, "speed", "2.5", error));
    EXPECT_EQ(s.speed, 2.5f);
    EXPECT_FALSE(set(s, "lives", "\"many\"", error));
    EXPECT_EQ(error, "expected a number");
    // A refused value leaves the field as it was, here the 5 set earlier.
    EXPECT_EQ(s.lives, 5);
    EXPECT_EQ(script_type().fields.count("said"), 0u) << "only registered fields";
}

TEST(Registry, ACloneCopiesTheEditorSetStateAndIsFresh) {
    testing::EngineFixture f;
    Object& o = f.scene->create("O");
    auto& s = o.add<RegisteredScript>();
    s.lives = 9;
    // Runs start() once, so the counter stands at 1 when the clone is taken. The clone carries
    // that 1 over, and its own start() after being attached makes it 2.
    f.frame();
    EXPECT_EQ(s.started, 1);
    auto copy = script_type().clone(s);
    // c is taken before the copy is moved into attach(), and goes on watching the component once
    // the object owns it.
    auto* c = dynamic_cast<RegisteredScript*>(copy.get());
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->lives, 9);
    Object& other = f.scene->create("Other");
    other.attach(std::move(copy));
    f.frame();
    EXPECT_EQ(c->started, 2) << "the copied counter, started once more: a fresh component";
    EXPECT_EQ(&c->object(), &other);
}

TEST(Registry, OperationsDecodeTheirArgumentsOnceAndCheckTheCount) {
    testing::EngineFixture f;
    auto& s = f.scene->create("O").add<RegisteredScript>();
    const OpInfo& op = script_type().ops.at("say");
    EXPECT_EQ(op.arity, 2u);
    LoadContext ctx;
    struct Case {
        const char* args;
        const char* error;
    };
    const Case cases[] = {
        {R"(["la", 3])", ""},
        {R"(["la"])", "takes 2 argument(s)"},
        {R"({"what": "la"})", "takes 2 argument(s)"},
        {R"(["la", "3"])", "expected a number"},
        {R"([1, 3])", "expected a string"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        nlohmann::json args = nlohmann::json::parse(c.args);
        std::string error;
        auto call = op.bind(FieldValue(args), ctx, error);
        EXPECT_EQ(error, c.error);
        // A call comes back exactly when no error is expected.
        EXPECT_EQ(call != nullptr, !*c.error);
        if (call) {
            // The arguments were decoded by bind(), so running the call needs nothing but the
            // component.
            call->run(s);
            EXPECT_EQ(s.said, "lalala");
        }
    }
}

}  // namespace
}  // namespace lq
