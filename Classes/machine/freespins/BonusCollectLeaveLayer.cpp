/*
 * A popup that shows the collected pot and acts on the tag of the button pressed: leaving goes
 * through the machine screen's own home button handling, staying closes the popup from view and
 * then posts a message.
 */
#include "machine/freespins/BonusCollectLeaveLayer.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Label.h"
#include "engine/ui/Menu.h"
#include "machine/MachineServices.h"
#include "machine/freespins/FeatureMessages.h"
#include "machine/freespins/results/ResultSteps.h"

namespace act = engine::act;

namespace {

engine::Action wobble() {
    return act::sequence(act::scaleTo(0.06f, 1.05f), act::scaleTo(0.08f, 0.95f), act::scaleTo(0.08f, 1));
}

} // namespace

void BonusCollectLeaveLayer::bind(engine::LayoutBinder& layout) {
    bindControl(layout, "menu_btn", m_menu);
    layout.member("winCoinNum", m_potLabel);
    layout.callback("button", this, &BonusCollectLeaveLayer::onButtonClicked);
}

void BonusCollectLeaveLayer::onEnter() {
    CustomerLayer::onEnter();
    ResultSteps::showAmount(m_potLabel, machine::gameState().getBonusCollectCoin());
}

void BonusCollectLeaveLayer::showLayerAction() {
    // From nothing, the wobble's first 0.06 step grows it past full size to 1.05; the next two
    // settle it through 0.95 to 1.
    setScale(0);
    run(wobble());
}

void BonusCollectLeaveLayer::onButtonClicked(engine::Node* sender) {
    switch (Button{sender->tag()}) {
    case Button::Leave:
        return buttonClickYes();
    case Button::Stay:
        return buttonClickNo();
    }
}

void BonusCollectLeaveLayer::buttonClickYes() {
    if (auto* screen = dynamic_cast<GameMainLayer*>(opener())) {
        screen->clickBackHomeButton();
    }
}

void BonusCollectLeaveLayer::buttonClickNo() {
    // The message comes last in the sequence, so it goes out only after the wobble and once the
    // popup has shrunk to nothing.
    run(act::sequence(wobble(), act::scaleTo(0, 0),
                      act::call([] { engine::post(FeatureMessage::kStayWithCollected); })));
}
