#pragma once

#include "engine/render/Texture.h"

namespace engine {

/// What a sprite shows: a whole texture, or one frame of a sheet. A cheap value; false when blank.
struct Picture {
    RefPtr<Texture> texture{};
    /// The part shown, in pixels from the texture's top left, with the size that it has when upright.
    Rect rect{};
    /// The size before its transparent margins were trimmed, and where `rect` lies in that, from bottom left.
    Size size{};
    Vec2 offset{};
    /// The sheet holds it turned a quarter clockwise.
    bool rotated = false;
    std::string name{};

    explicit operator bool() const { return texture != nullptr; }

    /// The file of that name or, failing that, the cached frame. An empty name is blank; any other that names
    /// nothing is blank and a content fault.
    static Picture named(std::string_view name);
    /// The cached frame or, failing that, the file.
    static Picture frame(std::string_view name);
    /// As `named`, for one that may rightly be absent: no fault.
    static Picture optional(std::string_view name);
    static Picture of(Texture* texture);
    static Picture of(Texture* texture, const Rect& rect);

    /// Where it draws within a node of its size.
    Rect area() const { return {offset, rect.size}; }
    /// The texture's pixel under a point of that node.
    Vec2 texelAt(Vec2 point) const {
        const Vec2 inside = point - offset;
        return rect.origin +
               (rotated ? Vec2{inside.y, inside.x} : Vec2{inside.x, rect.size.height - inside.y});
    }
};

} // namespace engine
