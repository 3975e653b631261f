#pragma once

#include "engine/scene/InputDispatcher.h"
#include "engine/scene/TextLabel.h"

/// One line of input for short codes, with a blinking cursor. It drops blanks and line breaks and limits the
/// length. A touch in its area takes the keyboard, any other gives it up; no touch is claimed.
class CursorTextField : public engine::TextLabel, private engine::TextReceiver {
public:
    /// A new field that holds the keyboard.
    static CursorTextField* textFieldWithPlaceHolder(const std::string& placeholder, const std::string& font,
                                                     float fontSize);

    CursorTextField(std::string placeholder, const std::string& font, float fontSize);

    void openIME();
    void closeIME();
    /// Clears the input and says that it was not valid.
    void updateLabel();
    const std::string& input() const { return m_input; }

    /// The most bytes that it takes.
    int getInputTextSize() const { return m_maxBytes; }
    void setInputTextSize(int bytes) { m_maxBytes = bytes; }
    /// The touch area around the field's centre.
    float getContentWidth() const { return m_touchArea.width; }
    void setContentWidth(float width) { m_touchArea.width = width; }
    float getContentHeight() const { return m_touchArea.height; }
    void setContentHeight(float height) { m_touchArea.height = height; }

    /// The shown text's box around the anchor.
    engine::Rect getRect() const { return {-size().center(), size()}; }
    bool isInTextField(const engine::Touch& touch) const;

    bool onTouchBegan(const engine::Touch& touch) override;
    void onExit() override { closeIME(); }

private:
    static constexpr int kSaveIdLength = 16;

    void onText(std::string_view utf8) override;
    void onBackspace() override;
    void onReturn() override {}
    void initCursorSprite();
    void showInput();

    engine::RefPtr<engine::Node> m_cursor;
    std::string m_input;
    std::string m_placeholder;
    engine::Size m_touchArea;
    int m_maxBytes = kSaveIdLength;
};
