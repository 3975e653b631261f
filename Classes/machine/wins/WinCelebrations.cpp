/*
 * Chooses how a win is celebrated, and offers to double some wins for a video. Small wins start at
 * `playNormalWinEffect`, which picks one of three styles of sound and coins and then calls
 * `showNewAllEffect` itself. The five-of-a-kind banner makes that call when its timeline ends; if
 * a banner or popup cannot be created, the call is made at once. An accepted offer is paid later,
 * in `gameLayerVideoReward`, from the amount that `offerDoubleWin` put by.
 */
#include "machine/wins/WinCelebrations.h"
#include "machine/wins/WinRow.h"

#include "engine/core/Random.h"
#include "machine/MachineServices.h"
#include "machine/screen/BalanceDisplay.h"
#include "machine/screen/SpinSettlement.h"
#include "machine/screen/SpinState.h"
#include "machine/screen/events/EventHooks.h"
#include "machine/wins/BigAndMegaLayer.h"
#include "machine/wins/FiveOfKindAnima.h"
#include "machine/wins/ParticleCoin3DLayer.h"
#include "rewards/DoubleWinCoinVideo.h"
#include "rewards/LevelUpBonusLayer.h"
#include "rewards/QuestionNaireLayer.h"
#include "state/RecordBounds.h"
#include "store/NoCoinProcessManager.h"
#include "util/BaseUtil.h"
#include "util/Draw.h"

using namespace machine;

namespace {

constexpr std::int64_t kSmallestDoubledWin = 200'001;
constexpr std::int64_t kLargestDoubledWin = 799'999;
constexpr int kDoubleWinOffersADay = 2;
constexpr int kFewestWinsBetweenOffers = 5;
constexpr int kMostWinsBetweenOffers = 9;

/// Above this many bets every machine plays the same sound.
constexpr float kTopRatio = 7;
constexpr const char* kTopWinSound = "Orchard_sound_last_win_7.mp3";

/// How many of the limits the ratio exceeds.
int bandOf(float ratio, std::initializer_list<float> limits) {
    // The limits must ascend. A ratio equal to a limit stays in the lower band: with {1, 3, 5}, a
    // ratio of 3 gives 1 and 3.5 gives 2.
    return static_cast<int>(std::ranges::lower_bound(limits, ratio) - limits.begin());
}

/// 1 to 4, for the machines that have four sounds of their own.
int ownSoundNumber(float ratio) {
    return 1 + bandOf(ratio, {1, 3, 5});
}

} // namespace

// ---- Small wins.

void WinCelebrations::playNormalWinEffect() {
    // Must come before the flag is cleared, because the check reads it: a flag that is set rules
    // out an offer for this win and no longer.
    if (isDoubleWinOfferDue()) {
        offerDoubleWin();
    }
    m_bNormalWinFlag = false;

    if (winRow().newWinSounds) {
        playNormalWinEffectNewLevel();
    } else if (winRow().numberedWinSounds) {
        playCustomNormalWinEffectNewLevel();
    } else {
        playPlainWin();
    }
    m_screen.showNewAllEffect();
}

void WinCelebrations::playPlainWin() {
    const float ratio = m_screen.spinWin().fLastWinBetNumRatio;
    if (ratio <= 0) {
        return;
    }
    // Six limits give 0 to 6, which are the values of the small-win types, so the band serves as
    // the type too. A ratio of 2.5 gives band 2: sound 3 and PARTICLE_WIN_3.
    const int band = bandOf(ratio, {1, 2, 3, 4, 5, 6});
    const char* own = winRow().plainWinSounds;
    // The machine's own pattern gets 1 to 3 and is known only at run time, hence `fmt::runtime`; a
    // malformed one throws. Above a ratio of 7 the common name is used, where band 6 gives file 7.
    sound().playEffectMusic(own && ratio <= kTopRatio
                                ? fmt::format(fmt::runtime(own), 1 + bandOf(ratio, {2, 5}))
                                : fmt::format("Orchard_sound_last_win_{}.mp3", 1 + band));
    ParticleCoin3DLayer::showOnMachine(TAG_PARTICLE_TYPE{band});
}

void WinCelebrations::playNormalWinEffectNewLevel() {
    constexpr int kOlderSounds = 8;
    const float ratio = m_screen.spinWin().fLastWinBetNumRatio;
    if (winRow().ownNewLevelWinSounds) {
        sound().playEffectMusic(fmt::format("{}_lastwin{}_effect.mp3", BaseUtil::CustomerTolower(levelKey()),
                                            ownSoundNumber(ratio)));
    } else if (ratio > kTopRatio) {
        sound().playEffectMusic(kTopWinSound);
    } else {
        // Numbers 9 to 12, after the eight older sounds: a ratio of 4 exceeds 1 and 3, so it is 8
        // + 3 = 11.
        sound().playEffectMusic(
            fmt::format("Orchard_sound_last_win_{}.mp3", kOlderSounds + ownSoundNumber(ratio)));
    }
    ParticleCoin3DLayer::showOnMachine();
}

void WinCelebrations::playCustomNormalWinEffectNewLevel() {
    const float ratio = m_screen.spinWin().fLastWinBetNumRatio;
    sound().playEffectMusic(ratio > kTopRatio
                                ? kTopWinSound
                                : fmt::format("music_{}_last_win_{}.mp3",
                                              BaseUtil::CustomerTolower(levelKey()), ownSoundNumber(ratio)));
    ParticleCoin3DLayer::showOnMachine();
}

// ---- Doubling one for a video.

void WinCelebrations::drawDoubleWinStep() {
    drawDoubleWinStep(Draw::source());
}

void WinCelebrations::drawDoubleWinStep(engine::Random& from) {
    // The bound is 9 - 5 + 1 = 5; the added one keeps the largest step within reach.
    m_iDoubleWinVideoStep =
        kFewestWinsBetweenOffers + Draw::below(from, kMostWinsBetweenOffers - kFewestWinsBetweenOffers + 1);
}

// Counts as well as tests, so call it once per win.
bool WinCelebrations::isDoubleWinOfferDue() {
    const std::int64_t win = m_screen.spinWin().m_lWinCoin;
    // Both ends of the range qualify: 200,001 and 799,999 do, 200,000 and 800,000 do not.
    const bool qualifies = !winRow().noDoubleWinOffer && !isFreeSpinning() && !m_bNormalWinFlag &&
                           settings().getInt(DoubleWinCoinVideo::kTimesKey) < kDoubleWinOffersADay &&
                           win >= kSmallestDoubledWin && win <= kLargestDoubledWin &&
                           !settings().getBool(DataCenter::kBoughtSomethingKey);
    if (!qualifies) {
        return false;
    }
    // The increment stands first so that a qualifying win counts even when the pause or the
    // missing video holds the offer back. The count then stays at or above the step, and the next
    // qualifying win for which both are met brings the offer.
    return ++m_iDoubleWinVideoCount >= m_iDoubleWinVideoStep &&
           RecordBounds::savedTime(settings().getInt64(DoubleWinCoinVideo::kNextTimeKey)) <=
               DataCenter::getCurrSystemTime() &&
           gameState().getNoCoinProcessManager()->getHasVideo();
}

void WinCelebrations::offerDoubleWin() {
    constexpr int kOfferZOrder = 128;
    // Put by now, because the video ends long after this call and the payment reads the amount
    // from here.
    m_screen.balance().m_lAddCoinTipNum = m_screen.spinWin().m_lWinCoin;
    m_iDoubleWinVideoCount = 0;
    // An offer comes only once the pause since the last one has passed on the wall clock and a video is
    // ready, and it changes no spin: the next count is drawn from the decoration's stream, so that how long
    // the player waited leaves the spins after it as they would have been.
    drawDoubleWinStep(engine::Random::decoration());
    rootLayer().addChild(DoubleWinCoinVideo::create(&m_screen), kOfferZOrder);
    endAutoSpin();
    m_screen.removeShieldLayer();
    m_screen.spinState().openGates();
}

void WinCelebrations::gameLayerVideoReward(const engine::Payload& watched) {
    constexpr float kTipDelay = 0.1f;
    constexpr float kRewardDelay = 0.5f;
    AdFields& ads = gameState().ads;
    // The result of a reward round pays for its own video.
    if (std::exchange(ads.videoForRewardFreeSpin, false)) {
        return;
    }
    // An empty payload means that nothing is to be paid.
    const bool isDue = !watched.isEmpty();
    if (isDue) {
        gameState().handleRewardVideoCallBackScene();
    }

    if (std::exchange(ads.videoForLevelUpBonus, false)) {
        for (LevelUpBonusLayer* bonus : rootLayer().childrenOf<LevelUpBonusLayer>()) {
            // The bonus is told of a failed video too, whereas a failed doubling just ends here.
            bonus->doubleRewardCoin(isDue);
        }
    } else if (std::exchange(ads.videoForDoubleWin, false)) {
        if (isDue) {
            gameState().addTotalCoinNum(m_screen.balance().m_lAddCoinTipNum);
            // Saved straight after the coins are added, without waiting for the delayed tip.
            gameState().saveTotalCoinNumToXml();
            m_screen.runLater(&BalanceDisplay::showAddCoinTip, kTipDelay);
        }
    } else if (ads.videoFromButton && isDue) {
        m_screen.runLater(&EventHooks::delayAddVideoReward, kRewardDelay);
    }
}

// ---- Large wins.

void WinCelebrations::playBigWinEffect() {
    openWinPopup(EFFECT_BIGWIN);
    EventHooks::countQuestTask("BigWin");
}

void WinCelebrations::playMegaWinEffect() {
    openWinPopup(EFFECT_MEGAWIN);
    // A mega win counts towards both tasks.
    EventHooks::countQuestTask("BigWin");
    EventHooks::countQuestTask("MegaWin");
}

void WinCelebrations::preparePictures(SymbolLinkTypeTag effect) {
    BigAndMegaLayer::preloadPictures(effect);
}

void WinCelebrations::openWinPopup(SymbolLinkTypeTag effect) {
    // Saved before the popup is built, so the saved balance does not depend on how or when the
    // popup closes.
    gameState().saveTotalCoinNumToXml();
    if (BigAndMegaLayer* popup = BigAndMegaLayer::create(&m_screen, effect)) {
        rootLayer().addChild(popup, 0, RootTag::kBigWin);
    } else {
        // Without a popup nothing else would carry the effects on from here.
        m_screen.showNewAllEffect();
    }
}

void WinCelebrations::playFiveOfKindEffect() {
    constexpr int kBannerZOrder = 10003;
    if (FiveOfKindAnima* banner = FiveOfKindAnima::create()) {
        // With no such line, the banner keeps the look that it was created with.
        if (const std::optional<TAG_SYMBOL_TYPE> symbol = fiveOfAKindSymbol()) {
            banner->showSymbol(*symbol);
        }
        rootLayer().addChild(banner, kBannerZOrder, RootTag::kFiveOfKind);
        // Captures the screen itself and not `this`, so the callback needs the screen to be alive
        // but not this object.
        banner->onTimelineEnd([&screen = m_screen] { screen.showNewAllEffect(); });
    } else {
        m_screen.showNewAllEffect();
    }
    EventHooks::countQuestTask("5OfKind");
}

std::optional<TAG_SYMBOL_TYPE> WinCelebrations::fiveOfAKindSymbol() {
    // Of several full lines, the one that pays the most stands on the banner.
    std::optional<TAG_SYMBOL_TYPE> symbol;
    // Below any price of 0 or more, so a line that pays 0 can still be chosen. Of lines that pay
    // the same, the first stays.
    std::int64_t best = -1;
    for (const LineInfoTag& line : lineLogic().getSpinValidLineInfo()) {
        if (line.effectType != EFFECT_FIVE_OF_KIND) {
            continue;
        }
        if (const std::int64_t pay = m_screen.settlement().priceLine(line); pay > best) {
            best = pay;
            symbol = line.symbolType;
        }
    }
    return symbol;
}

void WinCelebrations::bigmegaWinAfterRate() {
    constexpr int kQuestionnaireTag = 132;
    // The tag keeps a second questionnaire from opening over one that is still there.
    if (!rootLayer().child(kQuestionnaireTag)) {
        rootLayer().addChild(QuestionNaireLayer::create(&m_screen), 0, kQuestionnaireTag);
    }
}
