#pragma once

#include "engine/render/Texture.h"

#include <map>

struct _TTF_Font;

namespace engine {

/// A scalable font at one size, with the pack's fallback font behind it. Measuring draws nothing, and each
/// glyph is drawn once, so that a changing text costs no new textures.
class Typeface : public Object {
public:
    struct Glyph {
        /// White; null for a glyph without ink.
        RefPtr<Texture> texture;
        /// Relative to the pen on the baseline.
        Rect area;
    };

    /// A name that is no file stands for the pack's font. Null, and a content fault, when that cannot be
    /// read.
    static Typeface* load(std::string_view name, float size);

    Typeface(const std::string& path, int pixelSize);
    ~Typeface() override;
    bool init() override { return m_font != nullptr; }

    float lineHeight() const;
    /// Above the bottom of a line; it centres the capitals, whatever margins the font's maker chose.
    float baseline() const { return (lineHeight() - m_capitalHeight) / 2; }
    /// How far the pen moves for `code` when `next` follows.
    float advance(char32_t code, char32_t next);
    /// With an outline, the glyph's shape widened by that many points.
    const Glyph& glyph(char32_t code, float outline);

private:
    _TTF_Font* fontFor(char32_t code);
    Glyph rasterise(char32_t code, int outlinePixels);

    int m_pixelSize;
    float m_capitalHeight = 0;
    _TTF_Font* m_font = nullptr;
    _TTF_Font* m_fallback = nullptr;
    bool m_triedFallback = false;
    std::map<std::pair<char32_t, char32_t>, float> m_advances;
    std::map<std::pair<char32_t, int>, Glyph> m_glyphs;
};

} // namespace engine
