/*
 * Stacks the digits upwards in a column and slides that column down behind the clip window until
 * the wanted digit stands in it.
 */
#include "machine/wins/ScrollLabel.h"

#include "engine/actions/Actions.h"
#include "engine/scene/BitmapLabel.h"

bool ScrollLabel::init() {
    constexpr float kWindow = 66;
    setSize({kWindow, kWindow});
    m_digitColumn = add<engine::Node>();
    for (int digit = 0; digit <= 9; ++digit) {
        auto* label = m_digitColumn->add<engine::BitmapLabel>(std::to_string(digit), "gold_font_66pt.fnt");
        label->setTag(digit);
        label->setAnchor({});
        label->setY(static_cast<float>(digit) * label->height());
    }
    return true;
}

void ScrollLabel::setNumber(int digit, float seconds) {
    if (const engine::Node* label = m_digitColumn->child(digit)) {
        // A roll that is still running would otherwise move the column as well. With labels 66
        // high, digit 3 sits at 198, so the column goes to -198.
        m_digitColumn->stopAllActions();
        m_digitColumn->run(engine::act::moveTo(seconds, {m_digitColumn->x(), -label->y()}));
    }
}
