/*
 * Looks pictures up by name in the texture cache and the frame cache, `named` asking the first
 * before the second and `frame` the other way round.
 */
#include "engine/render/Picture.h"

#include "engine/render/FrameCache.h"
#include "engine/render/TextureCache.h"

namespace engine {

Picture Picture::named(std::string_view name) {
    Picture picture = optional(name);
    // Only a non-empty name that `optional` did not find reaches `load`.
    return picture || name.empty() ? picture : of(TextureCache::get().load(name));
}

Picture Picture::frame(std::string_view name) {
    const Picture* cached = FrameCache::get().find(name);
    return cached ? *cached : named(name);
}

Picture Picture::optional(std::string_view name) {
    if (Texture* texture = TextureCache::get().loadOptional(name)) {
        Picture picture = of(texture);
        // Replaces the texture's own name with the one asked for.
        picture.name = name;
        return picture;
    }
    const Picture* cached = FrameCache::get().find(name);
    return cached ? *cached : Picture{};
}

Picture Picture::of(Texture* texture) {
    return texture ? of(texture, texture->rect()) : Picture{};
}

Picture Picture::of(Texture* texture, const Rect& rect) {
    return {.texture = texture, .rect = rect, .size = rect.size, .name = texture ? texture->name() : ""};
}

} // namespace engine
