// One line of typed text on a stretched picture, anchored at its centre. A tap gives it the keyboard; Return,
// a tap elsewhere or leaving the stage takes it away.
#pragma once

#include "engine/scene/InputDispatcher.h"

namespace engine {

class TextLabel;

class EditBox : public Node, public TextReceiver {
public:
    enum class Input { Any, Capitals, Digits, Decimal, Password };

    EditBox(Size size, std::string_view backgroundPicture);

    const std::string& text() const { return m_text; }
    void setText(std::string text);
    void setPlaceholder(std::string placeholder);
    void setFont(std::string_view font, float size);
    void setTextColor(Color color);
    void setPlaceholderColor(Color color);
    /// In characters; 0 for no limit.
    void setMaxLength(int length) { m_maxLength = length; }
    void setInput(Input input);

    bool isEditing() const { return InputDispatcher::get().focus() == this; }
    void beginEditing();
    void endEditing();

    void onEditBegan(std::function<void()> callback) { m_onBegan = std::move(callback); }
    /// Called when the player changes the text.
    void onChange(std::function<void(const std::string&)> callback) { m_onChange = std::move(callback); }
    /// Called when editing ends, in whatever way.
    void onEditEnded(std::function<void()> callback) { m_onEnded = std::move(callback); }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onExit() override { endEditing(); }

private:
    void onText(std::string_view utf8) override;
    void onBackspace() override;
    void onReturn() override { endEditing(); }
    void onFocusLost() override;
    bool accepts(char first) const;
    void changed();
    void refresh();

    RefPtr<TextLabel> m_label;
    std::function<void()> m_onBegan;
    std::function<void(const std::string&)> m_onChange;
    std::function<void()> m_onEnded;
    std::string m_text;
    std::string m_placeholder;
    Color m_textColor = kWhite;
    Color m_placeholderColor = kGray;
    Input m_input = Input::Any;
    int m_maxLength = 0;
};

} // namespace engine
