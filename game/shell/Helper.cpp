/*
 * Finds scene objects by name and changes them, in many methods after a delay, and ties the enum
 * names used in scene files to engine curves and loop modes. A delayed method packs its arguments
 * into a lambda and gives it to after, which runs it as a sequence, so the name is looked up only
 * when the wait is over. Tweens are handed to the engine's tween list, not to that sequence. The
 * registration at the end binds the methods to the names that scenes use.
 */
#include "game/shell/Helper.h"

#include <utility>

#include "engine/audio/audio_source.h"
#include "engine/fx/particle_system.h"
#include "engine/input/box_collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime/engine.h"
#include "engine/scene/enum_codec.h"
#include "engine/scene/registry.h"
#include "engine/tween/tween.h"
#include "game/shell/FlatTweens.h"
#include "game/shell/GameSettings.h"
#include "game/shell/ScaleBtnEffect.h"
#include "game/shell/SceneObjects.h"
#include "game/shell/WebPage.h"

namespace {
// The match-play sticker drag, attached by its registered name: the shell
// stands below match play and does not include it.
constexpr const char* kStickerDrag = "Drag";

// The table made of these rows serves both the scene-file codec and curve(). A new easeType member
// needs a row, or curve() treats it as Linear.
struct EaseName {
    const char* name;
    Helper::easeType value;
    lq::Ease curve;
};
constexpr EaseName kEases[] = {
    {"linear", Helper::easeType::linear, lq::Ease::Linear},
    {"easeInElastic", Helper::easeType::easeInElastic, lq::Ease::InElastic},
    {"easeOutElastic", Helper::easeType::easeOutElastic, lq::Ease::OutElastic},
    {"easeInOutElastic", Helper::easeType::easeInOutElastic, lq::Ease::InOutElastic},
    {"easeInBack", Helper::easeType::easeInBack, lq::Ease::InBack},
    {"easeOutBack", Helper::easeType::easeOutBack, lq::Ease::OutBack},
    {"easeInOutBack", Helper::easeType::easeInOutBack, lq::Ease::InOutBack},
    {"easeInBounce", Helper::easeType::easeInBounce, lq::Ease::InBounce},
    {"easeOutBounce", Helper::easeType::easeOutBounce, lq::Ease::OutBounce},
    {"easeInOutBounce", Helper::easeType::easeInOutBounce, lq::Ease::InOutBounce},
};

// The engine's words differ from the scene file's here: "loop" becomes Restart and "none" becomes
// Once.
struct LoopName {
    const char* name;
    Helper::loopType value;
    lq::Loop mode;
};
constexpr LoopName kLoops[] = {
    {"loop", Helper::loopType::loop, lq::Loop::Restart},
    {"none", Helper::loopType::none, lq::Loop::Once},
    {"pingPong", Helper::loopType::pingPong, lq::Loop::PingPong},
};

// A value without a row falls back to the plain curve, so the tween still runs.
lq::Ease curve(Helper::easeType type) {
    for (const EaseName& row : kEases)
        if (row.value == type) return row.curve;
    return lq::Ease::Linear;
}

// The fallback is to play once, so an unlisted value cannot leave a tween repeating without end.
lq::Loop mode(Helper::loopType type) {
    for (const LoopName& row : kLoops)
        if (row.value == type) return row.mode;
    return lq::Loop::Once;
}
}  // namespace

lq::Ref<Helper> Helper::Instance;

// Instance is taken only while it is empty, so a second Helper leaves it alone. A link set in the
// scene wins over the settings, since only empty ones are filled; if the settings have none
// either, the link stays empty.
void Helper::awake() {
    if (!Instance) Instance = this;
    const GameSettings& settings = GameSettings::get(engine());
    if (RateLink.empty()) RateLink = settings.rate_url;
    if (PolicyLink.empty()) PolicyLink = settings.privacy_policy_url;
    if (MoreGameLink.empty()) MoreGameLink = settings.more_games_url;
}

// The step outlives the call that made it, so callers capture their strings by value; a captured
// reference to a parameter would dangle once the wait begins. Capturing this works because the
// sequence ends with the Helper's object. As a template defined here, it can be used from this
// file only.
template <class Step>
void Helper::after(float seconds, Step step) {
    run(lq::Sequence{}.wait(seconds).then(std::move(step)));
}

// Nothing is cached between calls, so a renamed or newly created object is found the next time.
// Callers must test for null before using the result.
lq::Object* Helper::named(const std::string& name) const {
    return SceneLookup(*this).find(name);
}

// All three angles are targets, so an axis passed as 0 turns to 0 instead of staying put. To turn
// one axis and keep the others, use a form that goes through rotate_axis.
void Helper::RotateFun(std::string f_name, bool isLocal, easeType ease, loopType loop,
                       float rotationX, float rotationY, float rotationZ, float f_time) {
    lq::Object* target = named(f_name);
    if (!target) return;
    lq::Vec3 angles{rotationX, rotationY, rotationZ};
    lq::Tween turn =
        isLocal ? lq::tween::rotate_local(*target, angles) : lq::tween::rotate(*target, angles);
    engine().tweens.add(std::move(turn.duration(f_time).ease(curve(ease)).loop(mode(loop))));
}

// The whole of rotate_axis runs after the wait, so the current angles are those at the end of the
// delay, and a wrong axis name is logged only then.
void Helper::RotateFun(std::string f_name, bool isLocal, easeType ease, loopType loop,
                       std::string rotationXYZ, float angleXYZ, float f_time, float delay) {
    after(delay, [this, f_name, isLocal, ease, loop, rotationXYZ, angleXYZ, f_time] {
        rotate_axis(f_name, isLocal, ease, loop, rotationXYZ, angleXYZ, f_time);
    });
}

// The number is a duration despite its name: 2 gives a turn of two seconds, and a larger value
// turns more slowly.
void Helper::RotateFun(std::string f_name, bool isLocal, easeType ease, loopType loop,
                       std::string rotationXYZ, float angleXYZ, int speed) {
    rotate_axis(f_name, isLocal, ease, loop, rotationXYZ, angleXYZ, static_cast<float>(speed));
}

// Builds a full set of target angles from the current ones and replaces just the named axis. From
// (10, 20, 30), axis "y" and angle 90 give the target (10, 90, 30).
void Helper::rotate_axis(const std::string& f_name, bool isLocal, easeType ease, loopType loop,
                         const std::string& axis, float angle, float duration) {
    // The name is compared exactly, so "X" is refused. Checking before the lookup means that a
    // wrong axis starts no tween, and the selection below can take z for whatever is not x or y.
    if (axis != "x" && axis != "y" && axis != "z") {
        SceneLookup(*this).log("\"" + axis + "\" is not an axis; expected \"x\", \"y\" or \"z\"");
        return;
    }
    lq::Object* target = named(f_name);
    if (!target) return;
    // The other two axes stay where they are now.
    lq::Transform& t = target->transform();
    // The angles are read in the same space as the tween will use. Mixing local and world values
    // would also turn the other two axes of an object whose parent is rotated.
    lq::Vec3 angles = isLocal ? t.local_rotation() : t.rotation();
    (axis == "x" ? angles.x : axis == "y" ? angles.y : angles.z) = angle;
    lq::Tween turn =
        isLocal ? lq::tween::rotate_local(*target, angles) : lq::tween::rotate(*target, angles);
    engine().tweens.add(std::move(turn.duration(duration).ease(curve(ease)).loop(mode(loop))));
}

void Helper::PlaySound(std::string s_name, float s_time) {
    after(s_time, [this, s_name] {
        auto* sound = SceneLookup(*this).component<lq::AudioSource>(named(s_name), "AudioSource");
        // Tested after the wait, so a sound that was started during the delay is left to play on.
        if (sound && !sound->is_playing()) sound->play();
    });
}

// Does not cancel a PlaySound that is still waiting, because each has its own sequence: with a
// play due at 2 s and a stop at 1 s, the stop comes first and the sound still starts.
void Helper::StopSound(std::string s_name, float s_time) {
    after(s_time, [this, s_name] {
        if (auto* sound =
                SceneLookup(*this).component<lq::AudioSource>(named(s_name), "AudioSource"))
            sound->stop();
    });
}

// Unlike PlaySound, it calls play without asking whether the system is already running.
void Helper::PlayParticle(std::string p_name, float p_time) {
    after(p_time, [this, p_name] {
        if (auto* particles =
                SceneLookup(*this).component<lq::ParticleSystem>(named(p_name), "ParticleSystem"))
            particles->play();
    });
}

// Shares nothing with PlayParticle but the name, which is looked up again here, so either can be
// used without the other.
void Helper::StopParticle(std::string p_name, float p_time) {
    after(p_time, [this, p_name] {
        if (auto* particles =
                SceneLookup(*this).component<lq::ParticleSystem>(named(p_name), "ParticleSystem"))
            particles->stop();
    });
}

// Switches the renderer alone; the object's active flag and its other components are not touched.
void Helper::SetMeshRenderer(std::string g_name, bool flag) {
    if (auto* mesh = SceneLookup(*this).component<lq::MeshRenderer>(named(g_name), "MeshRenderer"))
        mesh->set_enabled(flag);
}

// setDelay is the wait and time the length of the tween: with time 0.5 and setDelay 1, the scaling
// ends about 1.5 s after the call. No easing is named, so the tween's default applies.
void Helper::SetScale(std::string g_name, float scaleX, float scaleY, float time, float setDelay) {
    after(setDelay, [this, g_name, scaleX, scaleY, time] {
        if (lq::Object* target = named(g_name))
            engine().tweens.add(scale_keeping_z(*target, {scaleX, scaleY}).duration(time));
    });
}

// The z scale is read and written back unchanged, so hiding and showing in turn does not lose it.
void Helper::IndicationOn(std::string name) {
    if (lq::Object* target = named(name)) {
        lq::Vec3 s = target->transform().local_scale();
        target->transform().set_local_scale({1, 1, s.z});
    }
}

// Hides by scale alone and leaves the active flag as it is, unlike enable_disable_objects.
// IndicationOn is its counterpart, but it does not bring back an earlier size, since none is
// stored here.
void Helper::IndicationOff(std::string name) {
    if (lq::Object* target = named(name)) {
        lq::Vec3 s = target->transform().local_scale();
        target->transform().set_local_scale({0, 0, s.z});
    }
}

// Works on the local x, so the object still follows its parent while it moves.
void Helper::MoveObjectX(std::string name, float posX, float time, float delay) {
    after(delay, [this, name, posX, time] {
        if (lq::Object* target = named(name))
            engine().tweens.add(
                lq::tween::move_local_x(*target, posX).duration(time).ease(lq::Ease::Linear));
    });
}

// OutBack overshoots the goal a little and settles back, where MoveObjectX moves evenly. Running
// the two together therefore gives a curved path.
void Helper::MoveObjectY(std::string name, float posY, float time, float delay) {
    after(delay, [this, name, posY, time] {
        if (lq::Object* target = named(name))
            engine().tweens.add(
                lq::tween::move_local_y(*target, posY).duration(time).ease(lq::Ease::OutBack));
    });
}

// One tween drives both coordinates on the same linear curve, so the object follows a straight
// line.
void Helper::MoveObject(std::string name, float posX, float posY, float time, float delay) {
    after(delay, [this, name, posX, posY, time] {
        if (lq::Object* target = named(name))
            engine().tweens.add(
                move_local_keeping_z(*target, {posX, posY}).duration(time).ease(lq::Ease::Linear));
    });
}

// s_time is only the wait; the new order is written in one step when it ends.
void Helper::SetSortingOrder(std::string s_name, int SortingOrder, float s_time) {
    after(s_time, [this, s_name, SortingOrder] {
        if (auto* sprite =
                SceneLookup(*this).component<lq::SpriteRenderer>(named(s_name), "SpriteRenderer"))
            sprite->sorting_order = SortingOrder;
    });
}

// Nothing here looks for an effect that is already attached, so a scene that wants one per button
// calls this once.
void Helper::AddScaleBtn(std::string name, float time) {
    after(time, [this, name] {
        if (lq::Object* target = named(name)) target->add<ScaleBtnEffect>();
    });
}

void Helper::AddDrag(std::string name, float time) {
    after(time, [this, name] {
        lq::Object* target = named(name);
        if (!target) return;
        // The type is looked up by name at each call and may not be registered, so null is an
        // expected answer that is logged, not a failure to stop on.
        const lq::TypeInfo* drag = lq::Registry::global().find(kStickerDrag);
        if (!drag) {
            SceneLookup(*this).log(std::string("no component type \"") + kStickerDrag +
                                   "\" to attach to \"" + target->path() + "\"");
            return;
        }
        drag->create(*target);
    });
}

// Writes white with the given alpha, so a tint the sprite had before is replaced. time is the
// delay, not the length of a fade: the change comes in one step.
void Helper::SetAlphaColor(std::string name, float time, float alpha) {
    after(time, [this, name, alpha] {
        if (auto* sprite =
                SceneLookup(*this).component<lq::SpriteRenderer>(named(name), "SpriteRenderer"))
            sprite->set_color({1, 1, 1, alpha});
    });
}

// Both lookups run before either result is tested, so two wrong names are both reported. The
// position is copied once; the object does not follow the target afterwards.
void Helper::SetParticlePosition(std::string ObjectName, std::string TargetObjectName) {
    lq::Object* moved = named(ObjectName);
    lq::Object* target = named(TargetObjectName);
    if (moved && target) moved->transform().set_position(target->transform().position());
}

// Asks for a BoxCollider by type, so the object's other components keep their state.
void Helper::enable_disable_collider(std::string name, bool flag, float time) {
    after(time, [this, name, flag] {
        if (auto* collider =
                SceneLookup(*this).component<lq::BoxCollider>(named(name), "BoxCollider"))
            collider->set_enabled(flag);
    });
}

void Helper::enable_disable_objects(lq::Ref<lq::Object> go, bool flag, float time) {
    after(time, [this, go, flag] {
        // go is a Ref, not a plain pointer, so an object destroyed during the wait shows up here
        // as null and is logged.
        if (lq::Object* target = go.get())
            target->set_active(flag);
        else
            SceneLookup(*this).log("the object to switch is gone");
    });
}

// The log line is written first, so a press is recorded whatever the opening does. An empty policy
// link logs "_QV Privacy Policy Link {}".
void Helper::open_link(const char* label, const std::string& url) {
    engine().log.line(std::string("_QV ") + label + " {" + url + "}");
    open_web_page(SceneLookup(*this), url);
}

void Helper::CallBackPolicyLink() {
    open_link("Privacy Policy Link", PolicyLink);
}

void Helper::CallBackMoreLink() {
    open_link("More Games Link", MoreGameLink);
}

// The rate page's line reads "More Games Link" too: log readers already
// search for that text.
void Helper::CallBackRateLink() {
    open_link("More Games Link", RateLink);
}

namespace lq {
// EnumNumbers::Yes accepts the number as well as the name, so "easeOutBack" and 5 mean the same.
// The enum values are thus part of the scene format, and renumbering them would change existing
// scenes.
bool FieldCodec<Helper::easeType>::decode(const FieldValue& v, Helper::easeType& out, LoadContext&,
                                          std::string& error) {
    return decode_enum(v, kEases, out, error, EnumNumbers::Yes);
}

// The same holds for the loop types: "pingPong" and 2 are one value.
bool FieldCodec<Helper::loopType>::decode(const FieldValue& v, Helper::loopType& out, LoadContext&,
                                          std::string& error) {
    return decode_enum(v, kLoops, out, error, EnumNumbers::Yes);
}
}  // namespace lq

// The aliases each pick one RotateFun overload by its parameter list, because the bare
// &Helper::RotateFun would be ambiguous. Changing a signature means changing its alias too.
LQ_REGISTER(Helper) {
    using AllAxes = void (Helper::*)(std::string, bool, Helper::easeType, Helper::loopType, float,
                                     float, float, float);
    using AxisDelay = void (Helper::*)(std::string, bool, Helper::easeType, Helper::loopType,
                                       std::string, float, float, float);
    using AxisSpeed = void (Helper::*)(std::string, bool, Helper::easeType, Helper::loopType,
                                       std::string, float, int);
    // Scenes refer to these strings, not to the C++ names, so a method can be renamed while its
    // string stays, but a changed string breaks the scenes that bind it.
    r.field("RateLink", &Helper::RateLink)
        .field("PolicyLink", &Helper::PolicyLink)
        .field("MoreGameLink", &Helper::MoreGameLink)
        .op("RotateFun", static_cast<AllAxes>(&Helper::RotateFun))
        .op("RotateFunAxisDelay", static_cast<AxisDelay>(&Helper::RotateFun))
        .op("RotateFunAxisSpeed", static_cast<AxisSpeed>(&Helper::RotateFun))
        .op("PlaySound", &Helper::PlaySound)
        .op("StopSound", &Helper::StopSound)
        .op("PlayParticle", &Helper::PlayParticle)
        .op("StopParticle", &Helper::StopParticle)
        .op("SetMeshRenderer", &Helper::SetMeshRenderer)
        .op("SetScale", &Helper::SetScale)
        .op("IndicationOn", &Helper::IndicationOn)
        .op("IndicationOff", &Helper::IndicationOff)
        .op("MoveObjectX", &Helper::MoveObjectX)
        .op("MoveObjectY", &Helper::MoveObjectY)
        .op("MoveObject", &Helper::MoveObject)
        .op("SetSortingOrder", &Helper::SetSortingOrder)
        .op("AddScaleBtn", &Helper::AddScaleBtn)
        .op("AddDrag", &Helper::AddDrag)
        .op("SetAlphaColor", &Helper::SetAlphaColor)
        .op("SetParticlePosition", &Helper::SetParticlePosition)
        .op("enable_disable_collider", &Helper::enable_disable_collider)
        .op("enable_disable_objects", &Helper::enable_disable_objects)
        .op("CallBackPolicyLink", &Helper::CallBackPolicyLink)
        .op("CallBackMoreLink", &Helper::CallBackMoreLink)
        .op("CallBackRateLink", &Helper::CallBackRateLink);
}
