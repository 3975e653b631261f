#include "themes/vuvavorovurura/VuvavorovUruraGameLayer.h"

#include "dialogs/CustomerLayer.h"
#include "dialogs/NodeSetters.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "lines/GameLineLogic.h"
#include "machine/MachineServices.h"
#include "machine/freespins/CustomFreeSpinLayer.h"
#include "machine/freespins/FeatureMessages.h"
#include "machine/screen/EffectPlayer.h"
#include "machine/screen/ScreenMessages.h"
#include "machine/screen/SpinState.h"
#include "outcome/ProbabilityCtrl.h"
#include "reels/SlotReelLayer.h"
#include "reels/SymbolSpriteUnit.h"
#include "reels/strip/ReelStrip.h"
#include "state/Config.h"
#include "themes/common/MachineScreen.h"
#include "themes/vuvavorovurura/VuvavorovUruraMachine.h"
#include "util/SoundEffectControl.h"

using namespace machine;

namespace {

/// The layout child of a stopped symbol that lights up as its reel stops.
constexpr int kSymbolLayoutTag = 135;
constexpr float kTallReelCopyScale = 0.5f;
constexpr int kTradeButton = VuvavorovUruraTrade::kTradeButton;
constexpr int kModeButton = 2;

} // namespace

VuvavorovUruraGameLayer::VuvavorovUruraGameLayer() {
    holdLinesFor(
        {VuvavorovUruraRules::kSpecialLine, VuvavorovUruraRules::kSpecialLineInFreeSpins, kTradeOffer});
}

void VuvavorovUruraGameLayer::addScreenHooks(ScreenHooks::Rows rows) {
    using namespace screenstep;
    rows.effect(VuvavorovUruraRules::kSpecialLine, now<&VuvavorovUruraGameLayer::playSpecialLine>)
        .effect(VuvavorovUruraRules::kSpecialLineInFreeSpins, now<&VuvavorovUruraGameLayer::playAddedSpins>)
        .effect(kTradeOffer, now<&VuvavorovUruraGameLayer::playTradeOffer>)
        .roundEnd(endRound);
}

void VuvavorovUruraGameLayer::endRound(GameMainLayer& /*screen*/) {
    gameState().setFinalMulty(1);
}

void VuvavorovUruraGameLayer::bind(engine::LayoutBinder& layout) {
    ThemeScreenWith::bind(layout);
    layout.member("node_changeframe", m_changeFrameHolder);
    layout.member("node_choose_menu", m_chooseMenuNode);
    layout.member("choose_menu", m_chooseMenu);
    layout.member("mode_menu", m_modeMenu);
    layout.member("spr_mode_choose", m_modeChoose);
    layout.callback("button", this, &VuvavorovUruraGameLayer::buttonClicked);
}

// ---- Entering and leaving.

void VuvavorovUruraGameLayer::onEnter() {
    ThemeScreenWith::onEnter();
    // The base leaves off every observer whenever the screen is covered.
    observe("vuvavorovurura_choose_gamemode_remove", &m_modeSwitch,
            &VuvavorovUruraModeSwitch::chooseGameModeCallBack);
    observe("vuvavorovurura_choose_game_reward", &m_trade, &VuvavorovUruraTrade::chooseGameRewardCallBack);
    observe(FeatureMessage::kRespinWinClosed, &m_trade, &VuvavorovUruraTrade::convertRewardCollectCallBack);
    observe(ScreenMessage::kShowFreeSpins, &m_trade, &VuvavorovUruraTrade::updateFreeSpinCallBack);
    // A screen uncovered by another scene goes on as it was: the rest is the arrival at the machine.
    if (std::exchange(m_hasEntered, true)) {
        return;
    }
    m_isFirstEnter = true;
    gameState().setFinalMulty(isFreeSpinning() ? kFreeSpinLineMultiplier : 1);
    m_modeSwitch.loadChangeFrame();
    // The reels are made before the mode is known: the middle one starts short, and the grid with it.
    m_modeSwitch.updateReelData();
    // The trade answers between two free spins, while the spin's shield is still up.
    CustomerLayer::giveNextPriority(m_chooseMenu);
    m_trade.showTradeButton(false);
    m_savedRound.resumeOrChooseMode();
    // Only the falling modes keep the reels' filler symbols.
    if (!isCascadingMode(slotMode())) {
        for (int reel = 0; SlotReelLayer* layer = reelLayer(reel); ++reel) {
            layer->clearBottomSymbolTypeVec();
        }
    }
}

void VuvavorovUruraGameLayer::onCleanup() {
    m_modeSwitch.removeChangeFrame();
    // The tall reel is this machine's alone.
    ProbabilityCtrl::SharedProbaInfo()->setTallReel(false);
    ThemeScreenWith::onCleanup();
}

// ---- The spin.

void VuvavorovUruraGameLayer::showGameAnima() {
    m_savedRound.saveRound();
}

void VuvavorovUruraGameLayer::reelStopEffect(int reel) {
    for (int row = 0; row < reelConfig().getReelRowNum(); ++row) {
        SymbolSpriteUnit* stopped = gameState().getPreSprite(reel, row);
        if (engine::Node* face = stopped ? stopped->layoutChild(kSymbolLayoutTag) : nullptr) {
            face->playTimeline("buling");
        }
    }
    sound().playEffectMusic(gameState().getCurrLevelReelStopMusic());
}

// ---- 88: a special line in the base game.

void VuvavorovUruraGameLayer::playSpecialLine() {
    m_trade.setKeepFreeSpin(false);
    sound().playEffectMusic("music_vuvavorovurura_scatter_line.mp3");
    runLater(&VuvavorovUruraGameLayer::showFreeSpinView, kFreeSpinsAfterLine);
    if (gameState().getCurrSpinMode() != SPIN_MODE::Free) {
        runLater(&VuvavorovUruraGameLayer::displaySpecLineAction);
    }
}

void VuvavorovUruraGameLayer::showFreeSpinView() {
    m_savedRound.saveAward();
    if (rules().rules().specLineFreespinNum() <= kSpinsWithoutOffer || m_trade.isKeepFreeSpin()) {
        gameState().freeSpin.isInFreeSpin = true;
        playFreeSpinEffect();
    } else {
        // After a special line its effect waits on the answer; a round resumed on entry has none.
        const bool afterTheLine = effects().getNowPlayEffectType() == VuvavorovUruraRules::kSpecialLine;
        m_trade.displayChooseGameRewardView(afterTheLine ? VuvavorovUruraTrade::OfferedBy::Effect
                                                         : VuvavorovUruraTrade::OfferedBy::Outside);
    }
    sound().stopBackgroudMusic();
}

void VuvavorovUruraGameLayer::displaySpecLineAction() {
    m_specLinePos = rules().rules().getInLineSpecSymbolPos();
    engine::Node* npc = getNpcLayer();
    for (const MatrixPos& cell : m_specLinePos) {
        SymbolSpriteUnit* stopped = getReelCopySymbol(cell);
        SymbolSpriteUnit* copy = stopped && stopped->parent() && npc
                                     ? SymbolSpriteUnit::createWithName(stopped->getCCBName())
                                     : nullptr;
        if (!copy) {
            continue;
        }
        copy->setPosition(npc->toLocal(stopped->parent()->toWorld(stopped->position())));
        if (ProbabilityCtrl::SharedProbaInfo()->isTallReel() && cell.y == ReelStrip::kTallReel) {
            copy->setScale(kTallReelCopyScale);
        }
        copy->runAnimationByName("actionframe");
        npc->addChild(copy);
        m_specLineSprites.emplace_back(copy);
        stopped->setVisible(false);
    }
}

void VuvavorovUruraGameLayer::displaySpecLineActionEnd() {
    for (const auto& copy : m_specLineSprites) {
        if (SymbolSpriteUnit* sprite = copy.get()) {
            sprite->removeFromParent();
        }
    }
    m_specLineSprites.clear();
    for (const MatrixPos& cell : m_specLinePos) {
        if (SymbolSpriteUnit* stopped = getReelCopySymbol(cell)) {
            stopped->setVisible(true);
        }
    }
    m_specLinePos.clear();
}

// ---- 89: spins added in free spins, and 80: the offer they bring.

void VuvavorovUruraGameLayer::playAddedSpins() {
    m_isAddFreeSpin = true;
    runLater(&VuvavorovUruraGameLayer::showFreeSpinLayer);
}

void VuvavorovUruraGameLayer::playTradeOffer() {
    m_trade.setFreeSpinInterrupted(true);
    m_trade.displayChooseGameRewardView(VuvavorovUruraTrade::OfferedBy::Effect);
}

void VuvavorovUruraGameLayer::showFreeSpinLayer() {
    const bool adding = m_isAddFreeSpin;
    m_freeSpinLayerName =
        adding ? "VuvavorovUrura_CustomFreespinLayer_2.ccbi" : "VuvavorovUrura_CustomFreespinLayer_1.ccbi";
    CustomFreeSpinLayer* banner =
        CustomFreeSpinLayer::create(this, m_freeSpinLayerName, "CustomFreeSpinLayer");
    if (adding) {
        lineLogic().addFreeSpinCount();
        gameState().freeSpin.isInFreeSpin = true;
        m_savedRound.saveAddedSpins();
        if (banner) {
            banner->setFree(rules().rules().specLineFreespinNum());
            banner->setIsAddTimes(true);
            banner->setAutoRemove(kAddedBannerStays);
        }
        runLater(&GameMainLayer::showNewAllEffect, kQueueAfterAddedBanner);
        m_isAddFreeSpin = false;
        const bool manyLeft = lineLogic().getFreeSpinCount() > kSpinsWithoutOffer;
        if (manyLeft && !m_trade.isKeepFreeSpin()) {
            lineLogic().addNewEffectToCurrSpinEffect(kTradeOffer);
            engine::post(ScreenMessage::kShowFreeSpins);
        }
        if (manyLeft) {
            m_trade.showTradeButton(true);
        }
    }
    if (banner) {
        rootLayer().addChild(banner, kBannerTag, kBannerTag);
    } else if (!adding) {
        // Without its banner the round starts at once.
        initFreeSpinTime();
    }
}

// ---- The buttons.

bool VuvavorovUruraGameLayer::betIsCanChange(BarButton /*button*/) {
    // The mode follows the bet, and its reels must not change under a spin.
    return getSpinStage() == SPIN_STAGE_IDLE;
}

void VuvavorovUruraGameLayer::buttonClicked(engine::Node* sender) {
    if (m_isButtonLock || !sender) {
        return;
    }
    sound().playEffectMusic("Orchard_sound_slots_click.mp3");
    if (sender->tag() == kTradeButton) {
        m_trade.pressTradeButton();
    } else if (sender->tag() == kModeButton && getSpinStage() == SPIN_STAGE_IDLE &&
               gameState().getCurrSpinMode() == SPIN_MODE::Normal) {
        // The mode's reels must not change under a spin, nor under an auto spin that the popup would not
        // stop.
        sound().playEffectMusic("music_vuvavorovurura_normal_frame.mp3");
        m_modeSwitch.openModePopup();
        m_isButtonLock = true;
    }
}

// ---- Looks and music.

void VuvavorovUruraGameLayer::playBgMusic() {
    m_musicFade.fadeIn("music_vuvavorovurura_bg.mp3");
}

void VuvavorovUruraGameLayer::setFsEffectChange() {
    ThemeScreenWith::setFsEffectChange();
    // A resumed round's first spin keeps the win that it brought back.
    m_savedRound.roundStarted();
    gameState().setFinalMulty(kFreeSpinLineMultiplier);
    if (m_modeMenu) {
        m_modeMenu->setEnabled(false);
    }
    m_modeSwitch.showModePicture();
}

void VuvavorovUruraGameLayer::setFsOverEffectChange() {
    ThemeScreenWith::setFsOverEffectChange();
    gameState().setFinalMulty(1);
    if (m_modeMenu) {
        m_modeMenu->setEnabled(true);
    }
    m_modeSwitch.showModePicture();
    playBgMusic();
}

// ---- The measuring tools.

void VuvavorovUruraGameLayer::addLevelModeTestCode(SymbolLinkTypeTag effect) {
    if (effect == VuvavorovUruraRules::kSpecialLine ||
        effect == VuvavorovUruraRules::kSpecialLineInFreeSpins) {
        // The player keeps the spins, which start the round or join it among the effects that this spin
        // still plays, as the banner's close does. The spin was counted before its line queued the round, so
        // the round is counted here.
        gameState().freeSpin.isInFreeSpin = true;
        gameState().setFinalMulty(kFreeSpinLineMultiplier);
        lineLogic().addNewEffectToCurrSpinEffect(EFFECT_FREE_SPIN);
        gameState().addTestFreeActionTimes();
    }
}

MachineScreen VuvavorovUruraMachine::screen() {
    return screenOf<VuvavorovUruraGameLayer>();
}
