#pragma once

#include "engine/scene/Label.h"

namespace engine {

/// Text in a scalable font: `create<TextLabel>("Hello", "Arial", 24)`. A font name that is no file stands for
/// the pack's `Fonts/Text.ttf`; characters that the font lacks come from `Fonts/Fallback.ttf`. Centred by
/// default.
class TextLabel : public Label {
public:
    static constexpr float kDefaultFontSize = 24;

    explicit TextLabel(std::string_view text = {}, std::string_view font = {},
                       float fontSize = kDefaultFontSize, Size box = {}, Align align = Align::Center);

    const std::string& fontName() const { return m_fontName; }
    void setFont(std::string_view font);
    float fontSize() const { return m_fontSize; }
    void setFontSize(float size);
    /// The box that the text wraps in, which becomes the node's size. A side of 0 is as long as needed.
    Size box() const { return m_box; }
    void setBox(Size box);
    void setVerticalAlign(VerticalAlign align);
    /// The node's colour tints the letters only, not their outline.
    void setOutline(float width, Color color = kBlack);

private:
    struct Letter {
        char32_t code = 0;
        /// The start of its baseline.
        Vec2 pen;
    };

    Size layOut() override;
    void drawText(Renderer& renderer, const DrawState& state) override;
    void drawLetters(Renderer& renderer, const DrawState& state, float outline);

    std::string m_fontName;
    float m_fontSize;
    Size m_box;
    VerticalAlign m_verticalAlign = VerticalAlign::Top;
    float m_outline = 0;
    Color m_outlineColor = kBlack;
    RefPtr<class Typeface> m_typeface;
    std::vector<Letter> m_letters;
};

} // namespace engine
