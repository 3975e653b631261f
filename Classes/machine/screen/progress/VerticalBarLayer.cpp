/*
 * Puts a progress bar where the layout's sprite stood and hides the sprite; without that sprite, a
 * bare bar keeps later percent calls from meeting null.
 */
#include "machine/screen/progress/VerticalBarLayer.h"

void VerticalBarLayer::bindBar(engine::LayoutBinder& layout, const char* member) {
    engine::RefPtr<engine::Sprite> picture;
    layout.member(member, picture);
    if (!picture) {
        m_progressTimer = add<engine::Progress>();
        return;
    }
    m_progressTimer = picture->parent()->add<engine::Progress>(picture.get(), engine::Progress::Fill::Up);
    m_progressTimer->setPosition(picture->position());
    picture->setVisible(false);
}
