#pragma once

#include "engine/scene/Label.h"

namespace engine {

class BitmapFont;
class Sprite;
struct BitmapGlyph;

/// Text in a bitmap font (a BMFont text file): `create<BitmapLabel>("1,000", "gold.fnt")`. A character that
/// the font lacks is left out; a font that is missing is a content fault, and shows nothing.
class BitmapLabel : public Label {
public:
    BitmapLabel();
    BitmapLabel(std::string_view text, std::string_view font, float wrapWidth = 0, Align align = Align::Left);
    ~BitmapLabel() override;

    void setFont(std::string_view font);
    const std::string& fontName() const { return m_fontName; }
    /// Lines break between words to stay within this many points. 0: only at line breaks.
    void setWrapWidth(float width);

    /// The sprite of the character at `index`, to hide or animate; null for one that draws nothing. It is a
    /// child tagged with the index, made when first asked for (so that plain labels cost no nodes), and
    /// follows the text.
    Sprite* letter(int index);
    int letterCount() const { return static_cast<int>(m_letters.size()); }

private:
    struct Letter {
        const BitmapGlyph* glyph = nullptr;
        Rect area;
    };

    Size layOut() override;
    void drawText(Renderer& renderer, const DrawState& state) override;
    void onRefreshed() override;
    void place(Sprite& sprite, const Letter& letter) const;

    RefPtr<BitmapFont> m_font;
    std::string m_fontName;
    float m_wrapWidth = 0;
    std::vector<Letter> m_letters;
    std::vector<RefPtr<Sprite>> m_sprites;
};

} // namespace engine
