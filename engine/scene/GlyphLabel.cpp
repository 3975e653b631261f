/*
 * Draws a line of text by cutting cells from one picture and setting them side by side. Measuring
 * and drawing both go through advanceOf, so the node's width matches where the glyphs land.
 */
#include "engine/scene/GlyphLabel.h"

#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

namespace engine {

GlyphLabel::GlyphLabel(std::string_view text, std::string_view picture, Size glyphSize, char firstGlyph) {
    setText(text);
    setGlyphs(picture, glyphSize, firstGlyph);
}

void GlyphLabel::setGlyphs(std::string_view picture, Size glyphSize, char firstGlyph) {
    m_texture = picture.empty() ? nullptr : TextureCache::get().load(picture);
    m_glyphSize = glyphSize;
    m_firstGlyph = firstGlyph;
    refresh();
}

float GlyphLabel::advanceOf(char character) const {
    const bool isMark = character == ',' || character == '.' || character == ':';
    return m_glyphSize.width * (isMark ? kMarkShare : 1.0f);
}

Size GlyphLabel::layOut() {
    float width = 0;
    for (const char character : text()) {
        width += advanceOf(character);
    }
    return {width, m_glyphSize.height};
}

void GlyphLabel::drawText(Renderer& renderer, const DrawState& state) {
    // Also keeps the divisions below from a zero cell size.
    if (!m_texture || m_glyphSize.width < 1 || m_glyphSize.height < 1) {
        return;
    }
    const int columns = static_cast<int>(m_texture->size().width / m_glyphSize.width);
    const int rows = static_cast<int>(m_texture->size().height / m_glyphSize.height);
    float left = 0;
    for (const char character : text()) {
        const float advance = advanceOf(character);
        // Unsigned, so that bytes above 127 do not turn negative. With '0' as the first glyph, '7'
        // is cell 7; in a strip of 5 columns that is column 2 of row 1, counted from 0.
        const int cell = static_cast<unsigned char>(character) - static_cast<unsigned char>(m_firstGlyph);
        if (cell >= 0 && cell < columns * rows) {
            const Vec2 place{cell % columns, cell / columns};
            const Vec2 corner{place.x * m_glyphSize.width, place.y * m_glyphSize.height};
            // The cell's middle on the middle of its room; a narrow mark's cell reaches into its neighbours'.
            const Rect area{{left - ((m_glyphSize.width - advance) / 2), 0}, m_glyphSize};
            renderer.drawQuad(state, *m_texture, {corner, m_glyphSize}, area);
        }
        left += advance;
    }
}

} // namespace engine
