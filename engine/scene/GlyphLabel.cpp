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

Size GlyphLabel::layOut() {
    return {m_glyphSize.width * static_cast<float>(text().size()), m_glyphSize.height};
}

void GlyphLabel::drawText(Renderer& renderer, const DrawState& state) {
    if (!m_texture || m_glyphSize.width < 1 || m_glyphSize.height < 1) {
        return;
    }
    const int columns = static_cast<int>(m_texture->size().width / m_glyphSize.width);
    const int rows = static_cast<int>(m_texture->size().height / m_glyphSize.height);
    Rect area{{}, m_glyphSize};
    for (const char character : text()) {
        const int cell = static_cast<unsigned char>(character) - static_cast<unsigned char>(m_firstGlyph);
        if (cell >= 0 && cell < columns * rows) {
            const Vec2 place{cell % columns, cell / columns};
            const Vec2 corner{place.x * m_glyphSize.width, place.y * m_glyphSize.height};
            renderer.drawQuad(state, *m_texture, {corner, m_glyphSize}, area);
        }
        area.origin.x += m_glyphSize.width;
    }
}

} // namespace engine
