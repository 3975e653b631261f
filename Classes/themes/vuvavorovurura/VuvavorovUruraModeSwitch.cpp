/*
 * Keeps the machine's tall or normal mode in step with the bet. The popup's answer reaches
 * `chooseGameModeCallBack`, which moves the bet to the chosen side of step 5. `setBetChangeData`
 * then compares the bet with the tall flag held in `ProbabilityCtrl`; where they differ it stops
 * the win show, flips the flag, plays the frame and has the reels rebuilt. The flag has to change
 * before the rebuild and the button picture, which follow it.
 */
#include "themes/vuvavorovurura/VuvavorovUruraModeSwitch.h"

#include "engine/scene/Sprite.h"
#include "lines/GameLineLogic.h"
#include "machine/MachineServices.h"
#include "machine/screen/LevelBgLayer.h"
#include "machine/wins/LineDisplay.h"
#include "outcome/OddsManager.h"
#include "outcome/ProbabilityCtrl.h"
#include "reels/SlotReelLayer.h"
#include "reels/SymbolSpriteUnit.h"
#include "reels/strip/ReelStrip.h"
#include "state/Config.h"
#include "tables/CsvUtil.h"
#include "themes/vuvavorovurura/VuvavorovUruraChooseLayer.h"
#include "themes/vuvavorovurura/VuvavorovUruraGameLayer.h"
#include "util/SoundEffectControl.h"

#include <algorithm>

using namespace machine;

namespace {

/// Over everything on the reels.
constexpr int kChangeFrameZ = 9999999;
constexpr const char* kNormalPicture = "VuvavorovUrura_btn_left_1.png";
constexpr const char* kTallPicture = "VuvavorovUrura_btn_left_2.png";

} // namespace

bool VuvavorovUruraModeSwitch::isTall() {
    return ProbabilityCtrl::SharedProbaInfo()->isTallReel();
}

// ---- The change frame.

void VuvavorovUruraModeSwitch::loadChangeFrame() {
    engine::Node* holder = m_screen.changeFrameHolder();
    // A frame already held is kept, so a repeated call adds no second one to the holder.
    if (!holder || m_changeFrameNode) {
        return;
    }
    m_changeFrameNode = engine::loadLayout("Socre_" + levelKey() + "_ChangeFrame");
    if (m_changeFrameNode) {
        holder->addChild(m_changeFrameNode, kChangeFrameZ);
        m_changeFrameNode->playTimeline("idleframe");
    }
}

void VuvavorovUruraModeSwitch::removeChangeFrame() {
    if (m_changeFrameNode) {
        m_changeFrameNode->removeFromParent();
        // Without the reset `loadChangeFrame` would still see a frame and never read it anew.
        m_changeFrameNode.reset();
    }
}

// ---- The mode popup.

void VuvavorovUruraModeSwitch::openModePopup() {
    if (VuvavorovUruraChooseLayer* popup = VuvavorovUruraChooseLayer::create(&m_screen)) {
        rootLayer().addChild(popup);
    } else {
        // Without its popup the machine plays in the mode of its bet.
        m_chooseGameMode = -1;
        chooseGameModeCallBack();
    }
}

void VuvavorovUruraModeSwitch::chooseGameModeCallBack() {
    m_screen.setButtonLock(false);
    // The flag is cleared at once, so only the first choice after entry starts the music.
    if (m_screen.isFirstEnter()) {
        m_screen.setFirstEnter(false);
        m_screen.runLater(&VuvavorovUruraGameLayer::playBgMusic, kMusicAfterChoice);
    }
    DataCenter& state = gameState();
    const int lastBet = static_cast<int>(reelConfig().getBetCoinNum().size()) - 1;
    if (m_chooseGameMode == kChooseTall) {
        // Where the list has fewer than six bets the last step is taken: four bets give step 3.
        // The inner `max` keeps the upper bound at 0 for an empty list, as `clamp` needs its
        // bounds in order.
        state.setLastBetValueIdx(std::clamp(kFirstTallBet, 0, std::max(lastBet, 0)));
        m_screen.updateBetLable();
        m_screen.setBetChangeData();
    } else {
        // Only a tall bet is lowered, to step 4, the highest normal one; a bet at step 2 stays
        // there.
        if (state.getLastBetValueIdx() >= kFirstTallBet) {
            state.setLastBetValueIdx(kFirstTallBet - 1);
            m_screen.updateBetLable();
        }
        m_screen.setBetChangeData();
    }
    // The rebuild after this runs even when the choice left the mode as it was and
    // `setBetChangeData` returned early.
    OddsManager::getInstance()->updateInfoByBet();
    // The reels are set up for the mode once the bet's payout tier is chosen.
    updateReelData();
}

// ---- Switching.

void VuvavorovUruraModeSwitch::setBetChangeData() {
    const bool tallBet = gameState().getLastBetValueIdx() >= kFirstTallBet;
    // From step 2 to 3 both sides are false and nothing happens; from 4 to 5 they differ and the
    // mode switches. A repeated call with the same bet is therefore harmless.
    if (tallBet == isTall()) {
        return;
    }
    stopAllSymbolAnimaAndLine();
    ProbabilityCtrl::SharedProbaInfo()->setTallReel(tallBet);
    betchangeAnima(tallBet);
    lineLogic().updateLineTypeByCsv();
    showModePicture();
}

void VuvavorovUruraModeSwitch::betchangeAnima(bool appear) {
    if (m_changeFrameNode) {
        m_changeFrameNode->playTimeline(appear ? "appear" : "disappear");
    }
    sound().playEffectMusic("music_vuvavorovurura_change_frame.mp3");
    // `updateReelData`, at the end of this method, takes the shield down again.
    m_screen.addShieldLayer();
    // The reels follow at once, under the frame as it changes: the spin button answers through the shield,
    // and a spin asked for in the meantime would be drawn for the other mode's reels.
    m_screen.unschedule(this, &VuvavorovUruraModeSwitch::updateReelData);
    updateReelData();
}

void VuvavorovUruraModeSwitch::updateReelData() {
    CsvUtil::sharedCsvUtil()->getCsvForPayoutCtrlOpenLevel(levelKey());
    // The loop ends at the first reel without a layer, so it needs no reel count.
    for (int reel = 0; SlotReelLayer* layer = m_screen.reelLayer(reel); ++reel) {
        layer->resetReelRunInfo();
    }
    m_screen.initAllSymbolBlockPos();
    m_screen.removeShieldLayer();
}

void VuvavorovUruraModeSwitch::stopAllSymbolAnimaAndLine() {
    // The pending line callbacks go first; one that fired after the cleanup would show lines over
    // it again.
    m_screen.cancel(&LineDisplay::hideAllValidLine);
    m_screen.cancel(&LineDisplay::hideNormalAllLine);
    m_screen.cancel(&LineDisplay::displayValidLineSequence);
    m_screen.cancel(&GameMainLayer::displayValidLineSequenceLightning);
    m_screen.cleanValidSymbolFrameInfo();
    m_screen.clearBeforLineInfo();
    for (int reel = 0; reel < reelConfig().getReelColumnNum(); ++reel) {
        for (int row = 0; row < reelConfig().getReelSymbolNum(reel); ++row) {
            if (SymbolSpriteUnit* symbol = m_screen.getReelCopySymbol({.x = row, .y = reel})) {
                symbol->runAnimationByName("idleframe");
            }
        }
    }
}

void VuvavorovUruraModeSwitch::showModePicture() {
    if (engine::Sprite* picture = m_screen.modePicture()) {
        picture->setPicture(isTall() ? kTallPicture : kNormalPicture);
    }
}
