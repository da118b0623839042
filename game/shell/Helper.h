#pragma once
// A service of small one-shot operations that scenes bind to their buttons:
// play or stop a sound or particles, move, scale or turn an object, change
// its sorting order, tint, collider or activation, each after a delay of its
// own, and the three web links. No screen's code calls it; scene designers
// use it for choreography that needs no script.
//
// Every name is looked up when its step runs, so a step may name an object
// that a previous step created or revealed. Each delayed call is a timed
// sequence of its own: several run side by side, and they end with the
// Helper's object. A name that finds nothing is logged and skipped.
//
// RotateFun has three forms; a scene binds each under its own name:
//   "RotateFun"          (f_name, isLocal, easeType, loop, rotationX, rotationY,
//                         rotationZ, f_time): all three angles, at once;
//   "RotateFunAxisDelay" (f_name, isLocal, easeType, loop, rotationXYZ,
//                         angleXYZ, f_time, delay): one axis, "x", "y" or "z";
//   "RotateFunAxisSpeed" (f_name, isLocal, easeType, loop, rotationXYZ,
//                         angleXYZ, speed): one axis, at once, the whole
//                         number speed taken as the duration in seconds.
// In a scene file easeType and loopType are given by member name
// ("easeOutBack", "pingPong") or by their number.
#include <string>

#include "engine/scene/behaviour.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/ref.h"

class Helper : public lq::Behaviour {
  public:
    // Each member names the easing curve a tween made with it uses.
    enum class easeType {
        linear = 0,
        easeInElastic = 1,
        easeOutElastic = 2,
        easeInOutElastic = 3,
        easeInBack = 4,
        easeOutBack = 5,
        easeInOutBack = 6,
        easeInBounce = 7,
        easeOutBounce = 8,
        easeInOutBounce = 9,
    };
    // Each member names how a tween made with it repeats.
    enum class loopType {
        loop = 0,      // restart from the beginning
        none = 1,      // play once
        pingPong = 2,  // back and forth
    };

    // The first live Helper to wake; nothing in the game reads it.
    static lq::Ref<Helper> Instance;

    // The web pages; empty ones are taken from the game's settings.
    std::string RateLink;
    std::string PolicyLink;
    std::string MoreGameLink;

    void awake() override;

    void RotateFun(std::string f_name, bool isLocal, easeType ease, loopType loop, float rotationX,
                   float rotationY, float rotationZ, float f_time);
    void RotateFun(std::string f_name, bool isLocal, easeType ease, loopType loop,
                   std::string rotationXYZ, float angleXYZ, float f_time, float delay);
    void RotateFun(std::string f_name, bool isLocal, easeType ease, loopType loop,
                   std::string rotationXYZ, float angleXYZ, int speed);

    // Plays the sound unless it is playing already, so a repeated call does
    // not restart it.
    void PlaySound(std::string s_name, float s_time);
    void StopSound(std::string s_name, float s_time);
    void PlayParticle(std::string p_name, float p_time);
    void StopParticle(std::string p_name, float p_time);
    // At once.
    void SetMeshRenderer(std::string g_name, bool flag);
    void SetScale(std::string g_name, float scaleX, float scaleY, float time, float setDelay);
    // At once: shown at scale (1, 1), whatever it was before, or hidden at
    // scale (0, 0).
    void IndicationOn(std::string name);
    void IndicationOff(std::string name);
    void MoveObjectX(std::string name, float posX, float time, float delay);
    void MoveObjectY(std::string name, float posY, float time, float delay);
    void MoveObject(std::string name, float posX, float posY, float time, float delay);
    void SetSortingOrder(std::string s_name, int SortingOrder, float s_time);
    void AddScaleBtn(std::string name, float time);
    // Attaches the match-play sticker drag.
    void AddDrag(std::string name, float time);
    void SetAlphaColor(std::string name, float time, float alpha);
    // At once: the first object goes to the world position of the second.
    void SetParticlePosition(std::string ObjectName, std::string TargetObjectName);
    void enable_disable_collider(std::string name, bool flag, float time);
    void enable_disable_objects(lq::Ref<lq::Object> go, bool flag, float time);

    void CallBackPolicyLink();
    void CallBackMoreLink();
    void CallBackRateLink();

  private:
    // Runs step after `seconds`, in a timed sequence of its own.
    template <class Step>
    void after(float seconds, Step step);
    // The object named `name` now, or null (logged).
    lq::Object* named(const std::string& name) const;
    void rotate_axis(const std::string& f_name, bool isLocal, easeType ease, loopType loop,
                     const std::string& axis, float angle, float duration);
    void open_link(const char* label, const std::string& url);
};

namespace lq {
template <>
struct FieldCodec<Helper::easeType> {
    static bool decode(const FieldValue& v, Helper::easeType& out, LoadContext&,
                       std::string& error);
};
template <>
struct FieldCodec<Helper::loopType> {
    static bool decode(const FieldValue& v, Helper::loopType& out, LoadContext&,
                       std::string& error);
};
}  // namespace lq
