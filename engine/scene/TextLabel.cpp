/*
 * Lays text out into letters with a pen position each, then draws one quad per glyph. layOut loads
 * the typeface when it is needed, breaks the lines and returns the node's size; drawText uses the
 * stored letters until the next layout. Changes to font, size, box or vertical alignment call
 * refresh.
 */
#include "engine/scene/TextLabel.h"

#include "engine/render/Renderer.h"
#include "engine/render/Typeface.h"
#include "engine/scene/TextLines.h"

namespace engine {

TextLabel::TextLabel(std::string_view text, std::string_view font, float fontSize, Size box, Align align)
    : m_fontName(font), m_fontSize(fontSize), m_box(box) {
    setAlign(align);
    setText(text);
}

void TextLabel::setFont(std::string_view font) {
    m_fontName = font;
    // layOut loads a typeface only when none is held, so the old one must go first.
    m_typeface.reset();
    refresh();
}

void TextLabel::setFontSize(float size) {
    m_fontSize = size;
    m_typeface.reset();
    refresh();
}

void TextLabel::setBox(Size box) {
    m_box = box;
    refresh();
}

void TextLabel::setVerticalAlign(VerticalAlign align) {
    m_verticalAlign = align;
    refresh();
}

void TextLabel::setOutline(float width, Color color) {
    // No refresh: the layout doesn't depend on the outline, which is read at each draw.
    m_outline = width;
    m_outlineColor = color;
}

Size TextLabel::layOut() {
    m_letters.clear();
    if (!m_typeface && !text().empty()) {
        m_typeface = Typeface::load(m_fontName, m_fontSize);
    }
    if (!m_typeface) {
        return m_box;
    }
    const std::u32string codes = decodeUtf8(text());
    std::vector<float> advances(codes.size());
    for (std::size_t i = 0; i < codes.size(); ++i) {
        // The next character is passed along because the advance may depend on the pair; the last
        // one gets 0.
        advances[i] = m_typeface->advance(codes[i], i + 1 < codes.size() ? codes[i + 1] : 0);
    }
    const std::vector<TextLine> lines = breakLines(codes, advances, m_box.width);
    const float textHeight = m_typeface->lineHeight() * static_cast<float>(lines.size());
    const Size size{m_box.width > 0 ? m_box.width : widestOf(lines),
                    m_box.height > 0 ? m_box.height : textHeight};

    // Starts at the top of the text block and steps down line by line. Two lines of 20 centred in
    // a height of 100 start at 70, with bottoms at 50 and 30.
    float bottom = size.height;
    if (m_verticalAlign != VerticalAlign::Top) {
        bottom -= (size.height - textHeight) / (m_verticalAlign == VerticalAlign::Center ? 2 : 1);
    }
    for (const TextLine& line : lines) {
        bottom -= m_typeface->lineHeight();
        Vec2 pen{indentOf(line, size.width, align()), bottom + m_typeface->baseline()};
        for (std::size_t i = line.begin; i < line.end; pen.x += advances[i++]) {
            m_letters.push_back({codes[i], pen});
        }
    }
    return size;
}

void TextLabel::drawText(Renderer& renderer, const DrawState& state) {
    if (m_outline > 0) {
        // The outline goes underneath, in its own colour, and takes just the alpha from the node
        // so that both fade together.
        drawLetters(renderer, {state.transform, m_outlineColor * kWhite.withAlpha(state.color.a)}, m_outline);
    }
    drawLetters(renderer, state, 0);
}

void TextLabel::drawLetters(Renderer& renderer, const DrawState& state, float outline) {
    for (const Letter& letter : m_letters) {
        const auto& [texture, area] = m_typeface->glyph(letter.code, outline);
        // A character without a texture draws nothing, but its advance has already moved the pen.
        if (texture) {
            renderer.drawQuad(state, *texture, texture->rect(), {letter.pen + area.origin, area.size});
        }
    }
}

} // namespace engine
