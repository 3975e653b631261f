/*
 * Turns a particle property list into a `ParticleStyle` and caches the result by file. `load` asks
 * the cache, which runs `read` for a file it lacks; `read` finds a texture first and gives up
 * without one, then copies the numbers, pairing most values with their variance. Failure travels
 * as an empty optional and ends as a default style, whose particle limit of 0 lets nothing be
 * emitted.
 */
#include "engine/scene/ParticleStyle.h"

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/io/ContentCache.h"
#include "engine/io/Encoding.h"
#include "engine/io/Plist.h"
#include "engine/render/TextureCache.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int kMostParticles = 4000;
constexpr int kBlendFactorOne = 1;
constexpr int kCirclingEmitter = 1;
constexpr float kShortestLife = 0.01f;

/// The picture beside the file, or anywhere on the search paths, or else the one embedded in it.
Texture* textureOf(const Json& plist, std::string_view file) {
    const std::string name = plist["textureFileName"].asString();
    for (const std::string& candidate : {Files::folderOf(file) + name, name}) {
        if (Texture* texture = TextureCache::get().loadOptional(candidate)) {
            return texture;
        }
    }
    const std::string packed = decodeBase64(plist["textureImageData"].asString());
    // The embedded data may be compressed or a plain image file, so bytes that do not inflate are
    // decoded as they are.
    auto image = Image::decode(inflated(packed).value_or(packed));
    return image ? create<Texture>(std::move(*image)) : nullptr;
}

std::optional<ParticleStyle> read(std::string_view file) {
    // An unreadable file becomes an empty value, which then fails the `maxParticles` check below.
    const Json plist = Plist::readOptional(file).value_or(Json());
    const auto number = [&](const std::string& key) { return Json(plist[key].toDouble()).asFloat(); };
    const auto spread = [&](const std::string& key) { return Spread{number(key), number(key + "Variance")}; };

    ParticleStyle style;
    style.texture = textureOf(plist, file);
    if (!plist.has("maxParticles") || !style.texture) {
        log::fault("Missing or corrupt particles: {}", file);
        return std::nullopt;
    }
    style.blend = plist["blendFuncDestination"].toInt() == kBlendFactorOne ? Blend::Add : Blend::Normal;
    style.maxParticles = std::clamp(plist["maxParticles"].toInt(), 0, kMostParticles);
    style.duration = number("duration");
    style.life = spread("particleLifespan");
    // By default the rate just keeps the limit filled: 200 particles living 2 seconds give 100 a
    // second. The floor on the life avoids dividing by zero, and the limit is already clamped
    // here.
    style.emissionRate = static_cast<float>(style.maxParticles) / std::max(style.life.value, kShortestLife);
    // A positive rate in the file takes precedence over the derived one.
    if (number("emissionRate") > 0) {
        style.emissionRate = number("emissionRate");
    }
    style.angle = spread("angle");
    style.startSize = spread("startParticleSize");
    style.endSize = spread("finishParticleSize");
    style.startSpin = spread("rotationStart");
    style.endSpin = spread("rotationEnd");
    style.positionVariance = {number("sourcePositionVariancex"), number("sourcePositionVariancey")};
    const std::array<std::string, 4> channels{"Red", "Green", "Blue", "Alpha"};
    for (std::size_t i = 0; i < channels.size(); ++i) {
        // The channel name follows "Variance" in these keys, as in "startColorVarianceRed", so
        // `spread` cannot build them.
        style.startColor[i] = {number("startColor" + channels[i]),
                               number("startColorVariance" + channels[i])};
        style.endColor[i] = {number("finishColor" + channels[i]),
                             number("finishColorVariance" + channels[i])};
    }

    style.circles = plist["emitterType"].toInt() == kCirclingEmitter;
    style.gravity = {number("gravityx"), number("gravityy")};
    style.speed = spread("speed");
    // These variance keys shorten the name to "Accel", which also rules out `spread`.
    style.radialAcceleration = {number("radialAcceleration"), number("radialAccelVariance")};
    style.tangentialAcceleration = {number("tangentialAcceleration"), number("tangentialAccelVariance")};
    // The maximum is where a circling particle starts and the minimum where it ends.
    style.startRadius = spread("maxRadius");
    style.endRadius = spread("minRadius");
    style.degreesPerSecond = spread("rotatePerSecond");
    return style;
}

} // namespace

ParticleStyle ParticleStyle::load(std::string_view file) {
    // The cached type is the optional itself, so that a failed read is a result too.
    auto& cache = Registry::get<ContentCache<std::optional<ParticleStyle>>>();
    return cache.get(file, [file] { return read(file); }).value_or(ParticleStyle());
}

} // namespace engine
