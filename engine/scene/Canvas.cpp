/*
 * Holds a picture in main memory that can be erased bit by bit and drawn as one quad. `start`
 * shares the image with a texture, whose source copies it whenever its pixels are asked for. The
 * erasing methods describe an area and a rule for a pixel, and `edit` applies them and marks the
 * texture changed. Positions count from the bottom left, while the image's lines run from the top.
 */
#include "engine/scene/Canvas.h"

#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

#include <algorithm>

namespace engine {

Canvas::Canvas(Size size, Color fill) {
    start(Image(static_cast<int>(size.width), static_cast<int>(size.height), fill));
}

Canvas::Canvas(std::string_view pictureFile) {
    const Texture* texture = TextureCache::get().load(pictureFile);
    // A picture that cannot be loaded leaves an empty canvas, of no size.
    start(texture ? texture->pixels() : Image());
}

void Canvas::start(Image image) {
    const PixelSize pixels{image.width(), image.height()};
    m_image = std::make_shared<Image>(std::move(image));
    // The source holds the image by shared pointer, so it stays valid if the texture outlives the
    // canvas. Changes must be made in this same image: pointing `m_image` at another would leave
    // the texture with the old one.
    m_texture = engine::create<Texture>("canvas", pixels, [image = m_image] { return *image; });
    m_texture->markChanged();
    setSize(m_texture->size());
    setAnchor(kAnchorCenter);
}

template <class Change>
void Canvas::edit(const Rect& area, Change change) {
    // An area wholly outside the picture returns before the texture is marked, so it costs no new
    // upload.
    const Rect inside = area.intersection(m_texture->rect());
    if (inside.size.isEmpty()) {
        return;
    }
    // Edges round to whole pixels: 2.4 to 5.6 covers pixels 2 to 5, as the far edge, 6, is left
    // out.
    const auto nearest = [](float edge) { return static_cast<int>(std::lround(edge)); };
    const int left = std::max(0, nearest(inside.minX()));
    const int right = std::min(m_image->width(), nearest(inside.maxX()));
    const int top = std::min(m_image->height(), nearest(inside.maxY()));
    for (int y = std::max(0, nearest(inside.minY())); y < top; ++y) {
        Color* line = m_image->line(m_image->height() - 1 - y);
        for (int x = left; x < right; ++x) {
            // The rule is given the pixel's centre, hence the halves.
            line[x] = change(Vec2{x + 0.5, y + 0.5}, line[x]);
        }
    }
    m_texture->markChanged();
}

void Canvas::eraseCircle(Vec2 center, float radius) {
    edit({center.x - radius, center.y - radius, 2 * radius, 2 * radius}, [&](Vec2 point, Color pixel) {
        const Vec2 away = point - center;
        return away.dot(away) <= radius * radius ? kTransparent : pixel;
    });
}

void Canvas::eraseStroke(Vec2 from, Vec2 to, float radius) {
    const Vec2 along = to - from;
    const float length2 = along.dot(along);
    // A stroke without length would divide by zero below; it erases a dot instead.
    if (length2 == 0) {
        eraseCircle(from, radius);
        return;
    }
    const float left = std::min(from.x, to.x) - radius;
    const float bottom = std::min(from.y, to.y) - radius;
    const Rect area{left, bottom, std::max(from.x, to.x) + radius - left,
                    std::max(from.y, to.y) + radius - bottom};
    edit(area, [&](Vec2 point, Color pixel) {
        // How far along the stroke its nearest point lies. From (0, 0) to (10, 0), the point (4,
        // 3) gives 40 / 100 = 0.4, so it is 3 away from (4, 0). The clamp measures points beyond
        // an end from that end, which rounds it.
        const float share = std::clamp((point - from).dot(along) / length2, 0.0f, 1.0f);
        const Vec2 away = point - (from + Vec2{along.x * share, along.y * share});
        return away.dot(away) <= radius * radius ? kTransparent : pixel;
    });
}

void Canvas::eraseRect(const Rect& rect) {
    edit(rect, [](Vec2, Color) { return kTransparent; });
}

void Canvas::eraseWithMask(const Image& mask, Vec2 center) {
    const Size size{mask.width(), mask.height()};
    const Rect area{center - size.center(), size};
    edit(area, [&](Vec2 point, Color pixel) {
        // The mask's alpha is what stays of the pixel, with its rows counted down from the area's
        // top. All four channels are scaled, since the colours have alpha multiplied in.
        const int kept =
            mask.pixel(static_cast<int>(point.x - area.minX()), static_cast<int>(area.maxY() - point.y)).a;
        return pixel * Color{kept, kept, kept, kept};
    });
}

// Assigns into the shared image rather than replacing it, so the texture's source sees the new
// colour.
void Canvas::fill(Color color) {
    *m_image = Image(m_image->width(), m_image->height(), color);
    m_texture->markChanged();
}

void Canvas::draw(Renderer& renderer, const DrawState& state) {
    renderer.drawQuad(state, *m_texture, m_texture->rect(), m_texture->rect());
}

} // namespace engine
