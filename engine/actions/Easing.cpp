/*
 * Reshapes linear progress into eased progress, without keeping any state. ease() settles both
 * ends itself, so the formulas see only values between 0 and 1 and may miss the ends slightly. The
 * sine, exponential, back, bounce and elastic curves are written in one direction, and mirrored()
 * and inAndOut() derive the others.
 */
#include "engine/actions/Easing.h"

#include "engine/core/Geometry.h"

#include <utility>

namespace engine {
namespace {

float sineIn(float t) {
    return 1 - std::cos(t * kPi / 2);
}

float expoIn(float t) {
    // At t = 0 this would give 2^-10, about 0.001, which is why ease() answers the ends itself.
    return std::exp2(10 * (t - 1));
}

float backIn(float t) {
    constexpr float kOvershoot = 1.70158f; // a tenth of the way
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

/// A fall and three bounces, each a quarter as high as the last.
float bounceOut(float t) {
    constexpr float kLength = 2.75f;
    const float time = t * kLength;
    // A parabola that dips to 1 - height at peakTime. Neighbouring arcs meet at 1: at time 1 the
    // second gives 1 - 1/4 + 0.25 = 1.
    const auto arc = [time](float peakTime, float height) {
        return 1 - height + (time - peakTime) * (time - peakTime);
    };
    if (time < 1) {
        return arc(0, 1);
    }
    if (time < 2) {
        return arc(1.5f, 1.0f / 4);
    }
    return time < 2.5f ? arc(2.25f, 1.0f / 16) : arc(2.625f, 1.0f / 64);
}

float elasticOut(float t) {
    constexpr float kPeriod = 0.3f;
    return 1 - std::exp2(-10 * t) * std::cos(t * 2 * kPi / kPeriod);
}

template <class Curve>
float mirrored(Curve curve, float t) {
    return 1 - curve(1 - t);
}

template <class Curve>
float inAndOut(Curve in, float t) {
    // The second half is the first turned about the middle. With a square, t = 0.75 gives 1 -
    // 0.5^2 / 2 = 0.875.
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

} // namespace

float ease(Ease curve, float t, float rate) {
    if (t <= 0 || t >= 1) {
        return t <= 0 ? 0.0f : 1.0f;
    }
    switch (curve) {
    case Ease::Linear:
        return t;
    case Ease::Hold:
        // The jump to 1 comes from the end check above.
        return 0;
    case Ease::In:
        return std::pow(t, rate);
    case Ease::Out:
        return std::pow(t, 1 / rate);
    case Ease::InOut:
        return inAndOut([rate](float x) { return std::pow(x, rate); }, t);
    case Ease::QuadOut:
        return t * (2 - t);
    case Ease::SineIn:
        return sineIn(t);
    case Ease::SineOut:
        return mirrored(sineIn, t);
    case Ease::SineInOut:
        return inAndOut(sineIn, t);
    case Ease::ExpoIn:
        return expoIn(t);
    case Ease::ExpoOut:
        return mirrored(expoIn, t);
    case Ease::ExpoInOut:
        return inAndOut(expoIn, t);
    case Ease::BackIn:
        return backIn(t);
    case Ease::BackOut:
        return mirrored(backIn, t);
    case Ease::BackInOut:
        return inAndOut(backIn, t);
    case Ease::BounceIn:
        return mirrored(bounceOut, t);
    case Ease::BounceOut:
        return bounceOut(t);
    case Ease::ElasticIn:
        return mirrored(elasticOut, t);
    case Ease::ElasticOut:
        return elasticOut(t);
    }
    return t;
}

std::optional<Ease> easeNamed(std::string_view name) {
    // "out" is QuadOut, which ignores the rate: at t = 0.25 it gives 0.4375, where Ease::Out at
    // rate 2 gives 0.5. Matching is case-sensitive.
    static constexpr std::pair<std::string_view, Ease> kNames[] = {
        {"linear", Ease::Linear},   {"hold", Ease::Hold},           {"in", Ease::In},
        {"out", Ease::QuadOut},     {"inOut", Ease::InOut},         {"backIn", Ease::BackIn},
        {"backOut", Ease::BackOut}, {"bounceOut", Ease::BounceOut}, {"elasticOut", Ease::ElasticOut},
    };
    for (const auto& [known, curve] : kNames) {
        if (known == name) {
            return curve;
        }
    }
    return std::nullopt;
}

} // namespace engine
