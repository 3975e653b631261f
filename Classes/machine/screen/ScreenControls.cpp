#include "machine/screen/ScreenControls.h"

#include "dialogs/CoverLayer.h"
#include "dialogs/DialogManager.h"
#include "dialogs/OptionSettingLayer.h"
#include "dialogs/SwallowTouchLayer.h"
#include "machine/MachineServices.h"
#include "machine/screen/BetSelector.h"
#include "machine/screen/BlockTouchLayer.h"
#include "machine/screen/MachineExit.h"
#include "machine/screen/ScreenNodes.h"
#include "machine/screen/SpinBtnNode.h"
#include "machine/screen/SpinState.h"
#include "machine/screen/events/StoreOffers.h"
#include "machine/screen/events/TournamentPanel.h"
#include "machine/wins/PayTableLayer.h"

using namespace machine;

namespace {

constexpr int kShieldTag = 1111;
constexpr int kSpinButtonZOrder = 1000;
constexpr int kGuideZOrder = 1010;
/// Ahead of the shield.
constexpr int kTurntablePriority = -150;

} // namespace

void ScreenControls::build() {
    const ScreenNodes& nodes = m_screen.nodes();
    m_spinBtnNode = engine::create<SpinBtnNode>();
    nodes.m_nodeFreeSpin->addChild(m_spinBtnNode, kSpinButtonZOrder);
    gameState().setGuidePos("guide_game_spin", nodes.m_nodeFreeSpin->parent()->position());

    inVisibleTurntableBtn();
    nodes.m_menuTurntableGame->setTouchPriority(kTurntablePriority);
    widenBetButtons();
}

/// They are small, so they answer a little beyond their pictures, to the right and upwards.
void ScreenControls::widenBetButtons() {
    constexpr engine::Size kExtra{20, 10};
    for (BarButton button : {BarButton::RaiseBet, BarButton::LowerBet}) {
        if (engine::Node* item = m_screen.nodes().m_menuBet->item(button)) {
            const engine::Vec2 center = item->size().center();
            item->setSize({item->width() + kExtra.width, item->height() + kExtra.height});
            item->setAnchor({center.x / item->width(), center.y / item->height()});
        }
    }
}

// ---- The spin button.

engine::Vec2 ScreenControls::getSpinBtnPosition() const {
    return m_spinBtnNode->position();
}

void ScreenControls::quicklySpinEffect(const engine::Touch& touch) {
    m_spinBtnNode->touchBegin(touch);
}

void ScreenControls::recoverSpinBtn(const engine::Touch& touch) {
    m_spinBtnNode->touchEnd(touch);
}

void ScreenControls::cancelSpinBtnTouch(const engine::Touch& touch) {
    m_spinBtnNode->touchCancel(touch);
}

// ---- The bars' buttons.

bool ScreenControls::ButtonIsCanClicked() const {
    return !isFreeSpinning() && !m_screen.spinState().m_bMoveAllSymbolPending && !hasShield() &&
           !gameState().getIsBackToMap();
}

void ScreenControls::onButtonClicked(BarButton button) {
    if (!ButtonIsCanClicked()) {
        return;
    }
    // Between two auto spins no shield is up: a bar button is the player taking over, so auto spin ends
    // before its popup or the way home opens, and no spin starts under them.
    endAutoSpin();
    switch (button) {
    case BarButton::RaiseBet:
    case BarButton::LowerBet:
    case BarButton::MaxBet:
        return m_screen.bets().press(button);
    case BarButton::Home:
        playClickSound();
        return m_screen.part<MachineExit>().checkGameLayerData();
    case BarButton::Tournament:
        return m_screen.part<TournamentPanel>().onPress();
    case BarButton::PayTable:
    case BarButton::GemStore:
    case BarButton::CoinStore:
    case BarButton::Options:
    case BarButton::Sale:
    case BarButton::PiggyBank:
        return openPopupOf(button);
    }
}

void ScreenControls::openPopupOf(BarButton button) {
    float& coolDown = m_screen.spinState().m_fSpinBtnCoolDown;
    if (coolDown > 0) {
        return;
    }
    coolDown = kCoolDown;
    playClickSound();
    if (button == BarButton::PayTable) {
        PayTableLayer::open(&rootLayer(), themeName());
    } else if (button == BarButton::Options) {
        openOptions();
    } else if (button == BarButton::Sale) {
        StoreOffers::openSale();
    } else if (button == BarButton::PiggyBank) {
        StoreOffers::openPiggyBank();
    } else {
        StoreOffers::openStore(button == BarButton::GemStore);
    }
}

void ScreenControls::openOptions() {
    if (engine::Node* options = OptionsLayer::open(&rootLayer())) {
        options->setPosition(m_screen.nodes().m_nodeOption->worldPosition());
        options->setScale(m_screen.nodes().m_spriteShotTop->scale());
    }
}

void ScreenControls::addOptionSettingLayer() {
    OptionSettingLayer::open(&rootLayer());
}

void ScreenControls::addCoverLayer() {
    rootLayer().addChild(engine::create<CoverLayer>(), kGuideZOrder, RootTag::kGuideCover);
}

// ---- Shields.

void ScreenControls::addShieldLayer() {
    // A fresh shield takes over from the old one; a touch that the old one passed on is dropped with it.
    removeShieldLayer();
    m_screen.nodes().m_nodeFreeSpin->addChild(engine::create<BlockTouchLayer>(m_screen), 0, kShieldTag);
}

void ScreenControls::removeShieldLayer() {
    m_screen.nodes().m_nodeFreeSpin->removeChildByTag(kShieldTag);
}

// Only here: where the shield goes for a popup, such as the offer to double a win, the release would reach
// the button through the popup that covers it.
void ScreenControls::returnShieldTouchToButton() {
    engine::Node& holder = *m_screen.nodes().m_nodeFreeSpin;
    if (auto* shield = holder.child<BlockTouchLayer>(kShieldTag)) {
        shield->handOverForwardedTouch();
    }
    holder.removeChildByTag(kShieldTag);
}

bool ScreenControls::hasShield() const {
    return m_screen.nodes().m_nodeFreeSpin->child(kShieldTag) != nullptr;
}

void ScreenControls::addSwallowLayer() {
    if (!m_screen.spinState().areGatesOpen()) {
        return;
    }
    m_screen.cancel(&GameMainLayer::addSwallowLayer);
    if (!m_swallowLayer) {
        // It holds the machine still while its feature plays the spins, not what comes up over it: the news
        // of a tournament's end, a win's celebration and the like still answer their own buttons.
        m_swallowLayer = m_screen.nodes().m_nodeFreeSpin->add<SwallowTouchLayer>();
        m_swallowLayer->setTouchPriority(DialogManager::kBehindEveryPopup);
    }
}

void ScreenControls::removeSwallowLayer() {
    if (engine::Node* layer = std::exchange(m_swallowLayer, nullptr)) {
        layer->removeFromParent();
    }
}

// ---- The double-up wheel's button.

void ScreenControls::showTurntableBtn(bool shown) {
    constexpr int kInFront = 2;
    const ScreenNodes& nodes = m_screen.nodes();
    nodes.m_menuTurntableGame->setEnabled(shown);
    for (engine::Node* node :
         {static_cast<engine::Node*>(nodes.m_menuTurntableGame), nodes.m_spriteGamble.get()}) {
        if (node) {
            node->setVisible(shown);
            node->setZOrder(kInFront);
        }
    }
}

void ScreenControls::gamingBtnStatus() {
    const bool hasSpun = std::exchange(gameState().spin.running, false);
    if (hasSpun && gameState().getLastWin() != "0" && !isFreeSpinning() &&
        !m_screen.spinState().m_bMoveAllSymbolPending) {
        enableTurntableBtn();
    }
}
