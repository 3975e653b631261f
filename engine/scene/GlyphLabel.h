#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Label.h"

namespace engine {

/// One line of text from a strip of equal cells that hold consecutive characters, row by row:
/// `create<GlyphLabel>("42", "digits.png", Size{22, 36}, '0')`. A character outside the strip is a gap.
/// Each character takes the width of a cell, but the marks between figures (",", "." and ":") take less than
/// half of one, their cell centred on it, so that "4,929,171" reads as one number and not as three.
class GlyphLabel : public Label {
public:
    GlyphLabel() = default;
    GlyphLabel(std::string_view text, std::string_view picture, Size glyphSize, char firstGlyph);

    void setGlyphs(std::string_view picture, Size glyphSize, char firstGlyph);

    /// The share of a cell's width that a mark between figures takes.
    static constexpr float kMarkShare = 0.45f;

private:
    float advanceOf(char character) const;
    Size layOut() override;
    void drawText(Renderer& renderer, const DrawState& state) override;

    RefPtr<Texture> m_texture;
    Size m_glyphSize;
    char m_firstGlyph = '0';
};

} // namespace engine
