/*
 * Keeps the typed text apart from the placeholder and redraws the label through `showInput` after
 * each change. Keyboard focus, taken at creation or by a touch, brings in the text; leaving the
 * scene gives it up.
 */
#include "dialogs/CursorTextField.h"

#include "engine/actions/Actions.h"
#include "engine/scene/ColorLayer.h"

namespace {

constexpr int kTouchPriority = -400;
constexpr float kCursorWidth = 4;
constexpr float kBlinkSeconds = 0.25f;

/// Cuts to at most `bytes`, and never through a character.
void truncate(std::string& text, size_t bytes) {
    const auto continuesCharacter = [](char byte) { return (byte & 0xc0) == 0x80; };
    while (bytes > 0 && bytes < text.size() && continuesCharacter(text[bytes])) {
        --bytes;
    }
    text.resize(std::min(bytes, text.size()));
}

} // namespace

CursorTextField* CursorTextField::textFieldWithPlaceHolder(const std::string& placeholder,
                                                           const std::string& font, float fontSize) {
    auto* field = engine::create<CursorTextField>(placeholder, font, fontSize);
    field->openIME();
    return field;
}

CursorTextField::CursorTextField(std::string placeholder, const std::string& font, float fontSize)
    : TextLabel({}, font, fontSize), m_placeholder(std::move(placeholder)) {
    // The cursor must exist first, since `showInput` places it.
    initCursorSprite();
    showInput();
    enableTouches(kTouchPriority);
}

void CursorTextField::initCursorSprite() {
    m_cursor = add<engine::ColorLayer>(engine::kWhite, engine::Size{kCursorWidth, fontSize()});
    m_cursor->setIgnoresAnchor(false);
    m_cursor->run(act::forever(act::sequence(act::fadeOut(kBlinkSeconds), act::fadeIn(kBlinkSeconds))));
}

void CursorTextField::openIME() {
    m_cursor->setVisible(true);
    engine::InputDispatcher::get().setFocus(this);
}

void CursorTextField::closeIME() {
    m_cursor->setVisible(false);
    // Another field may hold the keyboard by now, and must keep it.
    if (engine::InputDispatcher::get().focus() == this) {
        engine::InputDispatcher::get().setFocus(nullptr);
    }
}

void CursorTextField::updateLabel() {
    m_input.clear();
    m_placeholder = "Invalid Serial-Number";
    showInput();
}

bool CursorTextField::isInTextField(const engine::Touch& touch) const {
    return getRect().contains(toLocal(touch.location) - anchorInPoints());
}

bool CursorTextField::onTouchBegan(const engine::Touch& touch) {
    const engine::Rect area{toWorld(size().center()) - m_touchArea.center(), m_touchArea};
    if (area.contains(touch.location)) {
        openIME();
    } else {
        closeIME();
    }
    return false;
}

void CursorTextField::onText(std::string_view utf8) {
    // Text with a line break anywhere in it is dropped whole.
    if (std::ssize(m_input) >= m_maxBytes || utf8.find_first_of("\r\n") != std::string_view::npos) {
        return;
    }
    m_input += utf8;
    // Blanks go before the cut, so they use up none of the limit: with 14 of 16 bytes filled, "AB
    // CD" adds "AB".
    std::erase(m_input, ' ');
    truncate(m_input, static_cast<size_t>(m_maxBytes));
    showInput();
}

void CursorTextField::onBackspace() {
    if (m_input.empty()) {
        return;
    }
    truncate(m_input, m_input.size() - 1);
    if (m_input.empty()) {
        // The length limit tells which code is asked for. This also replaces the message of
        // `updateLabel`, once new input has been typed and deleted.
        m_placeholder = m_maxBytes == kSaveIdLength ? "Please enter your UDID" : "Please enter PROMO CODE";
    }
    showInput();
}

void CursorTextField::showInput() {
    setText(m_input.empty() ? m_placeholder : m_input);
    // Comes after `setText`, as `width()` has to be that of the new text; before a placeholder the
    // cursor stands at its start.
    m_cursor->setPosition(m_input.empty() ? 0 : width(), height() / 2);
}
