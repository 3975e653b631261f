/*
 * Puts a label into a known starting state, then runs one action sequence that pops, holds, lifts
 * and hides it.
 */
#include "dialogs/GainRise.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Label.h"
#include "state/AmountText.h"

void showGainRising(engine::Label* label, std::int64_t coins) {
    constexpr float kRise = 36;
    constexpr float kPopSeconds = 0.3f;
    constexpr float kHoldSeconds = 1.2f;
    constexpr float kFadeSeconds = 0.5f;
    if (!label) {
        return;
    }
    label->setText("+" + AmountText::changeNumToString(coins));
    label->stopAllActions();
    // The sequence ends with the label hidden and faded out, so a reused label needs both undone.
    label->setVisible(true);
    label->setOpacity(255);
    // Starting small gives the eased scale to 1 its pop.
    label->setScale(0.4f);
    // It goes back to its place once hidden, ready for the next gain.
    label->run(act::sequence(act::eased(engine::Ease::BackOut, act::scaleTo(kPopSeconds, 1)),
                             act::delay(kHoldSeconds),
                             act::spawn(act::moveBy(kFadeSeconds, {0, kRise}), act::fadeOut(kFadeSeconds)),
                             act::hide(), act::moveBy(0, {0, -kRise})));
}
