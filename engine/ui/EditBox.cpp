/*
 * Keeps a line of typed text and mirrors it in a label. Whether the box is being edited is not
 * stored here but read from the InputDispatcher's focus, so any change of focus must be followed
 * by refresh. Typed input goes through onText or onBackspace to changed, which repaints and then
 * tells the listener; the setters only repaint.
 */
#include "engine/ui/EditBox.h"

#include "engine/scene/NineSlice.h"
#include "engine/scene/TextLabel.h"
#include "engine/ui/Menu.h"

#include <algorithm>
#include <cctype>

namespace engine {
namespace {

constexpr float kPadding = 10;
constexpr float kFontShareOfHeight = 0.55f;

/// Whether a byte of UTF-8 starts a character.
bool isLeadByte(char byte) {
    return (static_cast<unsigned char>(byte) & 0xc0) != 0x80;
}

// Continuation bytes are not counted, so a three-byte character is 1.
int characterCount(std::string_view text) {
    return static_cast<int>(std::ranges::count_if(text, isLeadByte));
}

} // namespace

EditBox::EditBox(Size size, std::string_view backgroundPicture) {
    Node::setSize(size);
    setAnchor(kAnchorCenter);
    add<NineSlice>(backgroundPicture, size)->setPosition(size.center());
    m_label = add<TextLabel>("", "", size.height * kFontShareOfHeight);
    m_label->setAnchor({0, 0.5f});
    m_label->setPosition(kPadding, size.height / 2);
    m_label->setMaxWidth(size.width - 2 * kPadding);
    enableTouches(0);
}

// Applies neither the length limit nor the input kind, and does not call m_onChange, so a change
// handler may call it without calling itself again.
void EditBox::setText(std::string text) {
    m_text = std::move(text);
    refresh();
}

void EditBox::setPlaceholder(std::string placeholder) {
    m_placeholder = std::move(placeholder);
    refresh();
}

void EditBox::setFont(std::string_view font, float size) {
    m_label->setFont(font);
    m_label->setFontSize(size);
}

void EditBox::setTextColor(Color color) {
    m_textColor = color;
    refresh();
}

void EditBox::setPlaceholderColor(Color color) {
    m_placeholderColor = color;
    refresh();
}

void EditBox::setInput(Input input) {
    m_input = input;
    refresh();
}

void EditBox::beginEditing() {
    if (isEditing()) {
        return;
    }
    // Focus comes first, because refresh adds the caret only while isEditing is true.
    InputDispatcher::get().setFocus(this);
    refresh();
    if (m_onBegan) {
        m_onBegan();
    }
}

void EditBox::endEditing() {
    if (isEditing()) {
        InputDispatcher::get().setFocus(nullptr);
    }
}

// The repaint and m_onEnded happen here and not in endEditing. The caret goes only if the
// dispatcher's focus has already left this box when this runs.
void EditBox::onFocusLost() {
    refresh();
    if (m_onEnded) {
        m_onEnded();
    }
}

bool EditBox::onTouchBegan(const Touch& touch) {
    const bool hit = containsWorldPoint(touch.location) && isReachable(*this, touch.location);
    if (!hit) {
        // A touch elsewhere ends the editing but is not claimed.
        endEditing();
    }
    return hit;
}

void EditBox::onTouchEnded(const Touch& touch) {
    // A finger that slid off the box before lifting does not start editing.
    if (containsWorldPoint(touch.location)) {
        beginEditing();
    }
}

// Decides on a whole character from its first byte, against m_text as it stands, so the limit and
// the single decimal point hold within one piece of input too.
bool EditBox::accepts(char first) const {
    const auto byte = static_cast<unsigned char>(first);
    if (m_maxLength > 0 && characterCount(m_text) >= m_maxLength) {
        return false;
    }
    switch (m_input) {
    case Input::Digits:
        return std::isdigit(byte) != 0;
    case Input::Decimal:
        return std::isdigit(byte) != 0 || (first == '.' && m_text.find('.') == std::string::npos);
    default:
        return std::iscntrl(byte) == 0;
    }
}

void EditBox::onText(std::string_view utf8) {
    const std::size_t before = m_text.size();
    // The decision for a lead byte holds for its continuation bytes, so a character is taken or
    // refused whole. With a limit of 3 and "ab" present, the input "cd" adds just the c.
    bool taking = false;
    for (const char byte : utf8) {
        if (isLeadByte(byte)) {
            taking = accepts(byte);
        }
        if (taking) {
            m_text += m_input == Input::Capitals
                          ? static_cast<char>(std::toupper(static_cast<unsigned char>(byte)))
                          : byte;
        }
    }
    if (m_text.size() != before) {
        changed();
    }
}

void EditBox::onBackspace() {
    if (m_text.empty()) {
        return;
    }
    // Steps back over continuation bytes to the start of the last character: an "a" followed by a
    // three-byte character goes from 4 bytes to 1.
    std::size_t length = m_text.size() - 1;
    while (length > 0 && !isLeadByte(m_text[length])) {
        --length;
    }
    m_text.resize(length);
    changed();
}

void EditBox::changed() {
    refresh();
    if (m_onChange) {
        // The handler gets a reference to m_text itself, so a setText inside it also changes what
        // it is reading.
        m_onChange(m_text);
    }
}

void EditBox::refresh() {
    // While editing, an empty box shows the caret instead of the placeholder.
    if (m_text.empty() && !isEditing()) {
        m_label->setColor(m_placeholderColor);
        m_label->setText(m_placeholder);
        return;
    }
    const auto length = static_cast<std::size_t>(characterCount(m_text));
    m_label->setColor(m_textColor);
    // One asterisk stands for a character, not a byte. The caret exists in the label alone and
    // never enters m_text.
    m_label->setText((m_input == Input::Password ? std::string(length, '*') : m_text) +
                     (isEditing() ? "|" : ""));
}

} // namespace engine
