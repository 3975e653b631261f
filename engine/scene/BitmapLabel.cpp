/*
 * Lays text out in the glyphs of a bitmap font and draws a quad for each. `layOut` fills
 * `m_letters` with one entry for each decoded character, so an index means the same character
 * there, in `m_sprites` and in a child's tag. `letter` turns a character into a sprite child,
 * which `drawText` then passes over, and `onRefreshed` fits such sprites to the new layout or
 * removes them.
 */
#include "engine/scene/BitmapLabel.h"

#include "engine/render/BitmapFont.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TextLines.h"

namespace engine {

BitmapLabel::BitmapLabel() = default;

BitmapLabel::BitmapLabel(std::string_view text, std::string_view font, float wrapWidth, Align align)
    : m_wrapWidth(wrapWidth) {
    // Without a font a layout is empty, so the font comes last and the text is laid out once.
    setAlign(align);
    setText(text);
    setFont(font);
}

BitmapLabel::~BitmapLabel() = default;

void BitmapLabel::setFont(std::string_view font) {
    m_fontName = font;
    m_font = font.empty() ? nullptr : BitmapFont::load(font);
    refresh();
}

void BitmapLabel::setWrapWidth(float width) {
    m_wrapWidth = width;
    refresh();
}

Sprite* BitmapLabel::letter(int index) {
    // A negative index becomes a huge one here and fails the bounds check.
    const auto at = static_cast<std::size_t>(index);
    if (at >= m_letters.size() || !m_letters[at].glyph) {
        return nullptr;
    }
    // If this shrinks the list it drops only nulls, as `onRefreshed` has cleared the sprites past
    // the text's end.
    m_sprites.resize(m_letters.size());
    if (!m_sprites[at]) {
        m_sprites[at] = engine::create<Sprite>();
        place(*m_sprites[at], m_letters[at]);
        addChild(m_sprites[at], 0, index);
    }
    return m_sprites[at];
}

Size BitmapLabel::layOut() {
    m_letters.clear();
    if (!m_font) {
        return {};
    }
    const std::u32string codes = decodeUtf8(text());
    std::vector<float> advances(codes.size());
    for (std::size_t i = 0; i < codes.size(); ++i) {
        if (const BitmapGlyph* glyph = m_font->glyph(codes[i])) {
            // An advance of 20 with a kerning of -3 moves the pen 17. A character that the font
            // lacks keeps 0.
            advances[i] =
                glyph->advance + (i + 1 < codes.size() ? m_font->kerning(codes[i], codes[i + 1]) : 0);
        }
    }
    const std::vector<TextLine> lines = breakLines(codes, advances, m_wrapWidth);
    const Size size{widestOf(lines), m_font->lineHeight() * static_cast<float>(lines.size())};

    m_letters.resize(codes.size());
    // Heights count up from the bottom of the text. With two lines of 30, the first has its top at
    // 60, and a glyph 20 high with an offset of 4 has its bottom at 36.
    float top = size.height;
    for (const TextLine& line : lines) {
        float pen = indentOf(line, size.width, align());
        for (std::size_t i = line.begin; i < line.end; pen += advances[i++]) {
            const BitmapGlyph* glyph = m_font->glyph(codes[i]);
            // Characters passed over keep a null glyph, which `letter` and `drawText` test for,
            // and the pen still moves past them.
            if (glyph && !glyph->source.size.isEmpty()) {
                const Size cell = glyph->source.size;
                m_letters[i] = {glyph, {{pen + glyph->offset.x, top - glyph->offset.y - cell.height}, cell}};
            }
        }
        top -= m_font->lineHeight();
    }
    return size;
}

void BitmapLabel::onRefreshed() {
    for (std::size_t i = 0; i < m_sprites.size(); ++i) {
        if (m_sprites[i] && i < m_letters.size() && m_letters[i].glyph) {
            place(*m_sprites[i], m_letters[i]);
        } else if (m_sprites[i]) {
            // The caller's changes go with the sprite; `letter` makes a new one if the index has a
            // glyph again.
            m_sprites[i]->removeFromParent();
            m_sprites[i].reset();
        }
    }
}

// Areas are unscaled, so position and size both take the scale: a centre at (40, 10) goes to (20,
// 5) at 0.5. A refresh thus overwrites a position or scale that an animation has set.
void BitmapLabel::place(Sprite& sprite, const Letter& letter) const {
    sprite.setPicture(Picture::of(letter.glyph->texture, letter.glyph->source));
    sprite.setPosition(letter.area.center() * fitScale());
    sprite.setScale(fitScale());
}

void BitmapLabel::drawText(Renderer& renderer, const DrawState& state) {
    for (std::size_t i = 0; i < m_letters.size(); ++i) {
        const Letter& letter = m_letters[i];
        // `m_sprites` may be shorter than the text. A hidden sprite still counts, or its character
        // would show again as a quad.
        const bool drawsItself = i < m_sprites.size() && m_sprites[i];
        if (letter.glyph && !drawsItself) {
            renderer.drawQuad(state, *letter.glyph->texture, letter.glyph->source, letter.area);
        }
    }
}

} // namespace engine
