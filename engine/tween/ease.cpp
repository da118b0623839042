/*
 * Turns linear progress into eased progress, and turns curve names into Ease values. ease()
 * settles both ends itself and hands only what lies between to raw(), which holds the formulas.
 * The bounce curves are all built from out_bounce() by mirroring and halving. Nothing here keeps
 * state between calls, so a curve gives the same result for the same progress.
 */
#include "engine/tween/ease.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "engine/core/math.h"

namespace lq {
namespace {
constexpr float kBack = 1.70158f;

// Four parabolas joined end to end, each shifted to its own centre before squaring. n is d
// squared, so the first reaches 1 at t = 1/d; the second starts there at 0.25 + 0.75, also 1.
// Changing one constant alone breaks the joins.
float out_bounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float raw(Ease curve, float t) {
    switch (curve) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1 - (1 - t) * (1 - t);
        case Ease::InOutQuad:
            return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Ease::InSine:
            return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine:
            return std::sin(t * kPi / 2);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1) / 2;
        // The back curves leave [0, 1] on purpose: InBack at 0.5 gives about -0.088.
        case Ease::InBack:
            return (kBack + 1) * t * t * t - kBack * t * t;
        case Ease::OutBack: {
            float u = t - 1;
            return 1 + (kBack + 1) * u * u * u + kBack * u * u;
        }
        case Ease::InOutBack: {
            constexpr float c = kBack * 1.525f;
            return t < 0.5f ? (4 * t * t * ((c + 1) * 2 * t - c)) / 2
                            : ((2 * t - 2) * (2 * t - 2) * ((c + 1) * (2 * t - 2) + c) + 2) / 2;
        }
        case Ease::InBounce:
            return 1 - out_bounce(1 - t);
        case Ease::OutBounce:
            return out_bounce(t);
        // Each half squeezes a full bounce into half the time and height: t = 0.25 gives (1 -
        // out_bounce(0.5)) / 2, about 0.117.
        case Ease::InOutBounce:
            return t < 0.5f ? (1 - out_bounce(1 - 2 * t)) / 2 : (1 + out_bounce(2 * t - 1)) / 2;
        case Ease::InElastic: {
            constexpr float c = 2 * kPi / 3;
            return -std::pow(2.0f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * c);
        }
        case Ease::OutElastic: {
            constexpr float c = 2 * kPi / 3;
            return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * c) + 1;
        }
        case Ease::InOutElastic: {
            constexpr float c = 2 * kPi / 4.5f;
            return t < 0.5f
                       ? -(std::pow(2.0f, 20 * t - 10) * std::sin((20 * t - 11.125f) * c)) / 2
                       : (std::pow(2.0f, -20 * t + 10) * std::sin((20 * t - 11.125f) * c)) / 2 + 1;
        }
    }
    return t;
}
}  // namespace

// The elastic formulas miss their ends slightly, InElastic giving about -0.0005 at 0, so the exact
// 0 and 1 must come from here.
float ease(Ease curve, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    return raw(curve, t);
}

// Case and punctuation are dropped, then a leading "ease": "easeOutBack" becomes "outback" and
// "out-quad" becomes "outquad". An unknown or empty name gives nullopt.
std::optional<Ease> ease_from_name(std::string_view name) {
    std::string key;
    for (char ch : name)
        if (std::isalnum(static_cast<unsigned char>(ch)))
            key += static_cast<char>(std::tolower(ch));
    if (key.rfind("ease", 0) == 0) key = key.substr(4);
    static const std::pair<const char*, Ease> names[] = {
        {"linear", Ease::Linear},           {"inquad", Ease::InQuad},
        {"outquad", Ease::OutQuad},         {"inoutquad", Ease::InOutQuad},
        {"insine", Ease::InSine},           {"outsine", Ease::OutSine},
        {"inoutsine", Ease::InOutSine},     {"inback", Ease::InBack},
        {"outback", Ease::OutBack},         {"inoutback", Ease::InOutBack},
        {"inbounce", Ease::InBounce},       {"outbounce", Ease::OutBounce},
        {"inoutbounce", Ease::InOutBounce}, {"inelastic", Ease::InElastic},
        {"outelastic", Ease::OutElastic},   {"inoutelastic", Ease::InOutElastic},
    };
    for (auto& [n, e] : names)
        if (key == n) return e;
    return std::nullopt;
}

}  // namespace lq
