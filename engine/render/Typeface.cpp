/*
 * Turns the characters of a scalable font into white textures and pen advances, at one pixel size
 * for each object. `load` finds an object in a shared cache by name and pixel size, and the object
 * then fills its own maps of advances and glyphs as characters are first asked for. Both measuring
 * and drawing pick their font through `fontFor`, which opens the fallback only once the main font
 * lacks a character. Callers deal in points and SDL_ttf in pixels, `kDensity` of them to the
 * point.
 */
#include "engine/render/Typeface.h"

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/io/ContentCache.h"

#include <SDL_ttf.h>

namespace engine {
namespace {

constexpr std::string_view kPackFont = "Fonts/Text.ttf";
constexpr std::string_view kFallbackFont = "Fonts/Fallback.ttf";
/// Glyphs have two pixels to the point, to stay crisp off the pixel grid and in a large window.
constexpr float kDensity = 2;
constexpr float kLineSpacing = 1.2f;
constexpr float kLargestSize = 400;
constexpr int kMargin = 2;

struct Metrics {
    int left = 0, right = 0, bottom = 0, top = 0, advance = 0;
};

Metrics metricsOf(TTF_Font* font, char32_t code) {
    Metrics m;
    TTF_GlyphMetrics32(font, code, &m.left, &m.right, &m.bottom, &m.top, &m.advance);
    return m;
}

TTF_Font* openFont(const std::string& path, int pixelSize) {
    TTF_Font* font = TTF_OpenFont(path.c_str(), pixelSize);
    if (font) {
        TTF_SetFontHinting(font, TTF_HINTING_NONE);
    }
    return font;
}

// The cap applies in points, before the density: 12.3 points give 25 pixels, 500 give 800 as 400
// do, and zero or less gives 0.
int toPixels(float points) {
    return points > 0 ? static_cast<int>(std::lround(std::min(points, kLargestSize) * kDensity)) : 0;
}

/// The inked part of a rendered glyph, with a clear margin for smooth edges.
Image inkOf(const SDL_Surface& surface) {
    // The pitch counts bytes, so the row is found before the cast to whole pixels. This needs a
    // format of four bytes a pixel, which blended rendering gives.
    const auto alphaAt = [&](int x, int y) {
        const auto* row = static_cast<const Uint8*>(surface.pixels) + y * surface.pitch;
        return static_cast<int>(reinterpret_cast<const Uint32*>(row)[x] >> surface.format->Ashift & 0xff);
    };
    // The box starts inside out, so that the first inked pixel sets all four sides; a `right`
    // still at -1 means no ink.
    int left = surface.w, right = -1, top = surface.h, bottom = -1;
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            if (alphaAt(x, y) != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = y;
            }
        }
    }
    if (right < 0) {
        return {};
    }
    // Ink in columns 3 to 7 makes an image 5 + 4 = 9 wide, where column 3 lands at 2.
    Image image(right - left + 1 + 2 * kMargin, bottom - top + 1 + 2 * kMargin);
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            const int alpha = alphaAt(x, y);
            // White with its alpha multiplied in, so every channel is the coverage.
            image.line(y - top + kMargin)[x - left + kMargin] = {alpha, alpha, alpha, alpha};
        }
    }
    return image;
}

} // namespace

Typeface* Typeface::load(std::string_view name, float size) {
    auto& cache = Registry::get<ContentCache<RefPtr<Typeface>>>();
    // Sizes that round to the same pixels share an entry: 12 and 12.2 points are both 24.
    const int pixelSize = std::max(1, toPixels(size));
    return cache.get(fmt::format("{}@{}", name, pixelSize), [&]() -> RefPtr<Typeface> {
        const std::string path = Files::shared().find(name).value_or("");
        // The test of the name ends the recursion when the pack's own font is the one missing; it
        // goes on to fail below.
        if (!Files::isFile(path) && name != kPackFont) {
            return load(kPackFont, size);
        }
        auto* typeface = create<Typeface>(path, pixelSize);
        if (!typeface) {
            log::fault("{} font: {}", path.empty() ? "Missing" : "Corrupt", name);
        }
        return typeface;
    });
}

Typeface::Typeface(const std::string& path, int pixelSize) : m_pixelSize(pixelSize) {
    // SDL_ttf counts these calls, so each object pairs one with the `TTF_Quit` of its destructor,
    // even when the font does not open.
    TTF_Init();
    m_font = openFont(path, pixelSize);
    if (m_font) {
        m_capitalHeight = static_cast<float>(metricsOf(m_font, U'H').top) / kDensity;
    }
}

Typeface::~Typeface() {
    // The fonts must close before `TTF_Quit`, since the last one shuts the library down.
    TTF_CloseFont(m_font);
    TTF_CloseFont(m_fallback);
    TTF_Quit();
}

float Typeface::lineHeight() const {
    // 24 pixels are 12 points, and 14.4 rounds to a line of 14.
    return std::round(static_cast<float>(m_pixelSize) / kDensity * kLineSpacing);
}

float Typeface::advance(char32_t code, char32_t next) {
    const auto [entry, isNew] = m_advances.try_emplace({code, next});
    // Control characters, a line break among them, keep the 0 that the map gave them. A space
    // passes, as it moves the pen.
    if (isNew && code >= U' ') {
        TTF_Font* font = fontFor(code);
        // Kerning is a matter within one font, so a pair split between the main font and the
        // fallback gets none.
        const int kerning =
            next > U' ' && fontFor(next) == font ? TTF_GetFontKerningSizeGlyphs32(font, code, next) : 0;
        entry->second = static_cast<float>(metricsOf(font, code).advance + kerning) / kDensity;
    }
    return entry->second;
}

const Typeface::Glyph& Typeface::glyph(char32_t code, float outline) {
    // The key holds the outline in pixels, so outlines of 1 and 1.1 points share a glyph. The
    // reference returned outlasts later additions, since a map does not move its entries.
    const auto [entry, isNew] = m_glyphs.try_emplace({code, toPixels(outline)});
    if (isNew && code > U' ') {
        entry->second = rasterise(code, toPixels(outline));
    }
    return entry->second;
}

TTF_Font* Typeface::fontFor(char32_t code) {
    if (TTF_GlyphIsProvided32(m_font, code)) {
        return m_font;
    }
    // Set before the attempt, so a fallback that cannot be opened is not tried again for each
    // character.
    if (!std::exchange(m_triedFallback, true)) {
        m_fallback = openFont(Files::shared().fullPath(kFallbackFont), m_pixelSize);
    }
    return m_fallback && TTF_GlyphIsProvided32(m_fallback, code) ? m_fallback : m_font;
}

Typeface::Glyph Typeface::rasterise(char32_t code, int outlinePixels) {
    TTF_Font* font = fontFor(code);
    // Measured before the outline is set, to get the plain glyph's box. The outline goes back to 0
    // after rendering because `advance` and other glyphs use the same font object.
    const Metrics metrics = metricsOf(font, code);
    TTF_SetFontOutline(font, outlinePixels);
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        TTF_RenderGlyph32_Blended(font, code, {255, 255, 255, 255}), SDL_FreeSurface);
    TTF_SetFontOutline(font, 0);
    Image ink = surface ? inkOf(*surface) : Image();
    if (ink.empty()) {
        return {};
    }
    // An outline grows evenly around the glyph, so both share their centre.
    const Vec2 center = Vec2{metrics.left + metrics.right, metrics.bottom + metrics.top} / (2 * kDensity);
    // The margin is equal on all sides and leaves the centre alone. A box from (2, 0) to (18, 28)
    // pixels has its centre at (5, 7) points; its ink with margins, 20 by 32 pixels, is 10 by 16
    // points, so the area starts at (0, -1).
    const Size size = Size{ink.width(), ink.height()} * (1 / kDensity);
    return {create<Texture>(std::move(ink)), {center - size.center(), size}};
}

} // namespace engine
