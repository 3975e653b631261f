/*
 * Sends a bonus effect to the sled, the gift choice or a banner that leads into the bonus game,
 * and shows an already paid bonus win over the machine. Every step that can fail to load has a way
 * on: the gift choice falls back to the banner, and the banner to the game itself.
 * `enterBonusGame` then tells by the director's scene count whether a game opened, and otherwise
 * returns control to the effects.
 */
#include "machine/freespins/BonusHandOff.h"
#include "machine/screen/ScreenRow.h"

#include "engine/scene/Director.h"
#include "machine/MachineServices.h"
#include "machine/freespins/BonusGameOver.h"
#include "machine/freespins/choices/XmasGiftChoiceLayer.h"
#include "machine/freespins/results/ResultSteps.h"
#include "machine/screen/EffectPlayer.h"
#include "machine/screen/events/EventHooks.h"
#include "machine/setpieces/wilds/SledPiece.h"
#include "machine/wins/LineDisplay.h"
#include "state/BonusGameTable.h"

using namespace machine;

namespace {

constexpr int kResultZOrder = 127;
constexpr int kResultTag = 131;
constexpr float kQuestReportDelay = 1;
constexpr float kResumeDelay = 0.5f;

/// The sled and the gift take the bonus symbols before any banner.
bool bonusSymbolsPlayOwnWay() {
    return screenRow().bonusChangesGrid || screenRow().bonusIsAGift;
}

} // namespace

std::vector<BonusHandOff::Gift> BonusHandOff::offeredGifts() {
    if (BonusGameTable::shared()->has(levelKey())) {
        return {Gift::Bell, Gift::GiftBox, Gift::Sock};
    }
    return {Gift::Bell, Gift::GiftBox};
}

bool BonusHandOff::bannerOpensGame() {
    return !bonusSymbolsPlayOwnWay() && BonusGameTable::shared()->has(levelKey());
}

// Not the plain opposite of `bannerOpensGame`: with a sled or a gift both are false.
bool BonusHandOff::bannerLeadsNowhere() {
    return !bonusSymbolsPlayOwnWay() && !BonusGameTable::shared()->has(levelKey());
}

void BonusHandOff::playBonusEffect() {
    // The sled is asked first, so a row with both flags set plays the sled and offers no gift.
    if (screenRow().bonusChangesGrid) {
        m_screen.part<SledPiece>().getValidLineBonusSymbol();
    } else if (screenRow().bonusIsAGift) {
        addChoiceLayer();
    } else {
        showEnterBonusGameEffect();
    }
}

void BonusHandOff::addChoiceLayer() {
    constexpr float kLinesStay = 2;
    // Started before the layer is tried, so the lines go after two seconds even when the banner
    // plays instead.
    m_screen.runLater(&LineDisplay::hideLineAniUnitCircle, kLinesStay);
    if (XmasGiftChoiceLayer* choice = XmasGiftChoiceLayer::create(&m_screen)) {
        rootLayer().addChild(choice);
    } else {
        showEnterBonusGameEffect();
    }
}

void BonusHandOff::showEnterBonusGameEffect() {
    endAutoSpin();
    sound().playEffectMusic("Orchard_bonus.mp3");
    EventHooks::countQuestTask("BonusGame");
    engine::Node* banner =
        engine::loadLayout(gameState().machine.jackpotBetFlag ? "JackpotBonus" : "Orchard_BonusGame");
    // Without a banner no timeline end would come, so the game is entered at once.
    if (!banner) {
        enterBonusGame();
        return;
    }
    rootLayer().addChild(banner, RootTag::kFeatureBannerZOrder, RootTag::kFeatureBanner);
    banner->onTimelineEnd([this] { enterBonusGame(); });
}

void BonusHandOff::enterBonusGame() {
    // Counted before the game is asked for, because a changed count is the only sign of success
    // read here. With one scene before and two after, the game covers the machine and nothing more
    // is done; with one and still one, the screen type is set back to Machine below.
    const int scenes = engine::director().sceneCount();
    reelConfig().setCurrGoScreen(TAG_SCREEN_TYPE::BonusGame);
    gameState().setCurrLevelBonusGame();
    if (engine::director().sceneCount() != scenes) {
        return;
    }
    reelConfig().setCurrGoScreen(TAG_SCREEN_TYPE::Machine);
    if (bannerLeadsNowhere()) {
        // The machine's rules give the banner alone: nothing is missing, and the spin goes on.
        m_screen.showNewAllEffect();
    } else {
        m_screen.effects().skip(EFFECT_BONUS);
    }
}

void BonusHandOff::displayBonusWinAnima() {
    if (BonusGameOver* result = BonusGameOver::createForPaidWin()) {
        rootLayer().addChild(result, kResultZOrder, kResultTag);
    } else {
        // With no popup there is nothing to dismiss, so the closing step runs here and the queue
        // still moves on.
        removeBonusWinAnima();
    }
    if (EventHooks::isQuestLevel()) {
        // The report runs a second later and reads this copy, not `bonusGameWin`.
        gameState().quest.questPendingWin = gameState().bonus.bonusGameWin;
        m_screen.runLater(&BonusHandOff::addQuestTaskBonusGameWin, kQuestReportDelay);
    }
}

/// The popup removes itself.
void BonusHandOff::removeBonusWinAnima() {
    gameState().bonus.rotaryWinShown = false;
    sound().playEffectMusic(ResultSteps::kPaySound);
    m_screen.runLater(&GameMainLayer::showNewAllEffect, kResumeDelay);
    m_screen.endDisPlayCallBack(kResumeDelay);
}

void BonusHandOff::addQuestTaskBonusGameWin() {
    // Taking the win leaves 0 behind, so it is reported once. In free spins a win of 500 counts
    // for both tasks, 500 each.
    const std::int64_t win = std::exchange(gameState().quest.questPendingWin, 0);
    EventHooks::countQuestTask("WinCoin", win);
    if (isFreeSpinning()) {
        EventHooks::countQuestTask("FreeSpinWin", win);
    }
}
