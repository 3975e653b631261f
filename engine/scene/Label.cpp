/*
 * Sizes a label from its text: a changed text or setting leads to refresh, which measures and
 * finds the shrink factor that draw applies.
 */
#include "engine/scene/Label.h"

namespace engine {

Label::Label() {
    setAnchor(kAnchorCenter);
}

void Label::setText(std::string_view text) {
    if (text != m_text) {
        m_text = text;
        refresh();
    }
}

void Label::setAlign(Align align) {
    m_align = align;
    refresh();
}

void Label::setMaxWidth(float width) {
    m_maxWidth = width;
    refresh();
}

void Label::refresh() {
    const Size natural = layOut();
    // Text 200 wide with a limit of 150 is scaled by 0.75, height included.
    m_fitScale = m_maxWidth > 0 && natural.width > m_maxWidth ? m_maxWidth / natural.width : 1;
    setSize(natural * m_fitScale);
    onRefreshed();
}

void Label::draw(Renderer& renderer, const DrawState& state) {
    drawText(renderer, {state.transform * Affine::scaling(m_fitScale, m_fitScale), state.color});
}

} // namespace engine
