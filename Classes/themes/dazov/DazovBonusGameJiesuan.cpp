/*
 * Shows the settlement panel of the bonus game and answers its two buttons. The factory reads the
 * bet and the points from the game state and hands them to the shared settlement; entering adds
 * the button art and starts the timer that lets touches in. One touch then decides between
 * collecting and the wheel. A separate static path pays the points when no panel is used.
 */
#include "themes/dazov/DazovBonusGameJiesuan.h"

#include "machine/MachineServices.h"
#include "machine/freespins/FeatureMessages.h"
#include "reels/SymbolSpriteUnit.h"
#include "state/DataCenter.h"
#include "themes/common/FeatureCredit.h"

using namespace machine;

namespace {

constexpr BonusSettlement::Members kMembers{.bet = "labelbet",
                                            .total = "labelmulty",
                                            .win = "labelwin",
                                            .collect = "continuepos",
                                            .increase = "releasepos"};

} // namespace

DazovBonusGameJiesuan::DazovBonusGameJiesuan() : BonusSettlement(kMembers) {}

DazovBonusGameJiesuan* DazovBonusGameJiesuan::create(engine::Node* owner) {
    auto* panel = engine::loadLayoutAs<DazovBonusGameJiesuan>("DazovBonusGame_jiesuan", "DazovBonusGame3");
    if (panel) {
        panel->setOpener(owner);
        // The points are read here, so bonusGameWin must hold the board's final points before the
        // panel is created.
        panel->setAmounts(gameState().getTotalBetNum(), gameState().bonus.bonusGameWin);
    }
    return panel;
}

// Pays the argument, not bonusGameWin: 7 points at a total bet of 100 pay 700. The message goes
// out after the payment, so whoever hears it finds the win already paid.
void DazovBonusGameJiesuan::payWithout(std::int64_t points) {
    FeatureCredit::payBonusGame(gameState().getTotalBetNum() * points);
    engine::post(FeatureMessage::kBonusOver);
}

void DazovBonusGameJiesuan::onEnter() {
    BonusSettlement::onEnter();
    const auto addButton = [](engine::Node* holder, const char* layout) {
        SymbolSpriteUnit* button = holder ? SymbolSpriteUnit::createWithName(layout) : nullptr;
        if (button) {
            button->setPosition({holder->size().width / 2, holder->size().height / 2});
            holder->addChild(button);
        }
        return button;
    };
    // Guards against a second set of buttons if the panel is entered again. Touches are tested
    // against the holders, so a button whose art fails to load still works, only without its
    // animation.
    if (!m_continueBtn) {
        m_continueBtn = addButton(collectButton(), "DazovBonusGame_Continue.ccbi");
        m_releaseBtn = addButton(increaseButton(), "DazovBonusGame_Release.ccbi");
    }
    scheduleOnce(&DazovBonusGameJiesuan::setCanTouch, kTouchableAfter);
}

// No touch is claimed, a button's neither: each goes on to the board beneath, whose throws are over.
bool DazovBonusGameJiesuan::onTouchBegan(const engine::Touch& touch) {
    if (!m_canTouch || m_isDone) {
        return false;
    }
    const bool continues = isContainsTouchPoint(collectButton(), touch);
    const bool releases = !continues && isContainsTouchPoint(increaseButton(), touch);
    if (!continues && !releases) {
        return false;
    }
    // Latched before either button acts, so a second touch cannot collect or release again.
    m_isDone = true;
    if (SymbolSpriteUnit* button = continues ? m_continueBtn.get() : m_releaseBtn.get()) {
        button->runAnimationByName("actionframe");
    }
    if (continues) {
        buttonCollect();
    } else if (buttonRelease()) {
        // The wheel stands over the board in the panel's place.
        removeFromParent();
    }
    return false;
}

std::string DazovBonusGameJiesuan::totalText(std::int64_t total) const {
    return gameState().changeNumToString(total);
}
