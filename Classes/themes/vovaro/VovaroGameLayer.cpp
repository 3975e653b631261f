#include "themes/vovaro/VovaroGameLayer.h"

#include "engine/core/Log.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Particles.h"
#include "machine/MachineServices.h"
#include "machine/screen/SlotGameModeOne.h"
#include "machine/setpieces/SymbolServices.h"
#include "reels/SlotReelLayer.h"
#include "reels/SymbolSpriteUnit.h"
#include "themes/common/MachineScreen.h"
#include "themes/vovaro/BonusGameVovaro.h"
#include "themes/vovaro/VovaroChooseLayer.h"
#include "themes/vovaro/VovaroMachine.h"
#include "util/Draw.h"

using namespace machine;

namespace {

/// Reels 1 and 3 stand their big symbols over their neighbours.
constexpr int kBigReelZ = 10;
constexpr int kMaskZ = 10;
constexpr int kFlyZ = 11;
constexpr int kMaskOpacity = 80;
constexpr float kAfterWilds = 1;
constexpr const char* kSmallWild = "Score_%s_Wild.ccbi";

} // namespace

std::vector<OwnEffect> VovaroGameLayer::ownEffects() {
    using namespace screenstep;
    return {{VovaroRules::kSmallWilds, now<&VovaroGameLayer::showBigWildAni>},
            {VovaroRules::kChoice, now<&VovaroGameLayer::showChoice>, settleChoice}};
}

void VovaroGameLayer::onEnter() {
    ThemeScreenWith::onEnter();
    setReelZOrder(1, kBigReelZ);
    setReelZOrder(3, kBigReelZ);
    // The figure and its backdrop are made once a screen, also when the figure's layout is missing.
    if (m_maskLayer || !parent()) {
        return;
    }
    m_flyNode = engine::loadLayout("Score_Vovaro_Big_Wil3");
    const engine::Size window = engine::visibleSize();
    m_maskLayer = engine::create<engine::ColorLayer>(engine::kBlack.withAlpha(kMaskOpacity),
                                                     engine::Size{window.width * 2, window.height * 2});
    m_maskLayer->add<engine::Particles>("vovaroParticle.plist");
    m_maskLayer->setVisible(false);
    parent()->addChild(m_maskLayer, kMaskZ);
    if (m_flyNode) {
        m_flyNode->setPosition({0, 0});
        parent()->addChild(m_flyNode, kFlyZ);
    }
}

// ---- 87: the witch's flight.

void VovaroGameLayer::showBigWildAni() {
    for (const auto& [reel, whole] :
         {std::pair{1, rules().getOneColFullWild()}, {3, rules().getThreeColFullWild()}}) {
        const SlotReelLayer* layer = reelLayer(reel);
        if (SymbolSpriteUnit* big = whole && layer ? layer->getBigSymbolSp() : nullptr) {
            big->runAnimationByName("actionframe");
        }
    }
    showFlyAni();
}

void VovaroGameLayer::showFlyAni() {
    sound().playEffectMusic("sound_vovaro_show_fly_nvwu.mp3");
    if (m_maskLayer) {
        m_maskLayer->setVisible(true);
    }
    if (m_flyNode) {
        m_flyNode->playTimeline("zhong");
    }
    runLater(&VovaroGameLayer::showChangeToWildAni, kFlight);
}

void VovaroGameLayer::showChangeToWildAni() {
    if (m_maskLayer) {
        m_maskLayer->setVisible(false);
    }
    // She leaves small wilds of her own where she passed.
    for (const MatrixPos& cell : rules().getChangeWildStore()) {
        if (SymbolSpriteUnit* wild = SymbolServices::changeSpiteToWild(
                getReelCopySymbol(cell), cell, SymbolServices::kCoveredHideDelay, kSmallWild)) {
            gameState().pushSprite(wild, cell.y, cell.x);
        }
    }
    showNextEffectTime(kAfterWilds);
}

// ---- 88: the choice.

void VovaroGameLayer::showChoice() {
    // The answer starts the feature; the bonus effect is not played as well.
    lineLogic().removeAnimationOrEffectType(EFFECT_BONUS);
    runLater(&VovaroGameLayer::showChooseView, kChoiceDelay);
    displayValidLine();
}

void VovaroGameLayer::settleChoice(GameMainLayer& screen) {
    if (auto* mode = dynamic_cast<GameModeVovaro*>(screen.getGameMode())) {
        mode->answerChoice();
    }
    // Either answer, as a player would give it: the bonus game is the bonus effect that follows; the free
    // spins start among the effects that this spin still plays, as the answer does. The spin was counted
    // before its choice held the round back, so the round is counted here.
    if (Draw::below(2) == 0) {
        lineLogic().removeAnimationOrEffectType(EFFECT_BONUS);
        gameState().freeSpin.isInFreeSpin = true;
        lineLogic().addNewEffectToCurrSpinEffect(EFFECT_FREE_SPIN);
        gameState().addTestFreeActionTimes();
    }
}

void VovaroGameLayer::showChooseView() {
    sound().playEffectMusic("sound_vovaro_show_choose_layer.mp3");
    m_chooseLayer = VovaroChooseLayer::create(this, rules().getNextFreeSpinTime());
    if (m_chooseLayer && !m_chooseLayer->offersBothSides()) {
        engine::log::fault("The choice between free spins and the bottles lacks one of its pictures");
        m_chooseLayer = nullptr;
    }
    if (m_chooseLayer) {
        addChild(m_chooseLayer);
    } else {
        // Without its layout, or with one that offers no choice, the machine still plays on: the free spins
        // it offered.
        displayChooseView(Choice::FreeSpins);
    }
}

void VovaroGameLayer::displayChooseView(Choice choice) {
    runLater(&VovaroGameLayer::removeChooseLayr, kAnswerDelay);
    m_chooseType = choice;
    if (choice == Choice::FreeSpins) {
        gameState().freeSpin.isInFreeSpin = true;
    }
    rules().answerChoice();
    gameModeOne()->nextReelPrepare();
}

void VovaroGameLayer::removeChooseLayr() {
    if (m_chooseType == Choice::FreeSpins) {
        playFreeSpinEffect();
    } else if (m_chooseType == Choice::BonusGame) {
        playBonusEffect();
    }
    m_chooseType = Choice::None;
    if (m_chooseLayer) {
        m_chooseLayer->removeFromParent();
        m_chooseLayer = nullptr;
    }
}

MachineScreen VovaroMachine::screen() {
    return screenOf<VovaroGameLayer>(&BonusGameVovaro::scene);
}
