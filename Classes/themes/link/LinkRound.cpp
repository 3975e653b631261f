#include "themes/link/LinkRound.h"

#include "engine/scene/Sprite.h"
#include "machine/MachineServices.h"
#include "machine/freespins/RewardSpins.h"
#include "machine/freespins/results/ResultSteps.h"
#include "machine/screen/SlotGameModeOne.h"
#include "machine/screen/SpinSettlement.h"
#include "machine/screen/SpinState.h"
#include "machine/screen/events/EventHooks.h"
#include "machine/setpieces/wilds/HeldWildPiece.h"
#include "outcome/OddsManager.h"
#include "reels/SlotReelLayer.h"
#include "reels/effects/LinkCells.h"
#include "state/RewardMarks.h"
#include "themes/common/FeatureCredit.h"

#include <algorithm>
#include <cctype>

#include <fmt/printf.h>

using namespace machine;

namespace {

constexpr float kCollectPause = 1.0f;

/// A round worth 16 times the bet or more is a mega win, from 8 a big win.
void celebrate(std::int64_t total) {
    constexpr std::int64_t kMegaWin = 16;
    constexpr std::int64_t kBigWin = 8;
    const std::int64_t bet = gameState().getTotalBetNum();
    if (bet <= 0 || total < kBigWin * bet) {
        return;
    }
    lineLogic().addNewEffectToCurrSpinEffect(total >= kMegaWin * bet ? EFFECT_MEGAWIN : EFFECT_BIGWIN);
    gameState().setBigOrMegaWinNum(total);
    EventHooks::countBigWin();
}

/// Books a paid round in the odds pool once, whatever it paid it in: its coins, its Grand and its extras.
void bookInOdds(std::int64_t total, LinkOdds odds) {
    if (odds == LinkOdds::OutsideFreeSpins && gameState().freeSpin.isInFreeSpin) {
        return;
    }
    OddsManager::getInstance()->updateAfterSpin(gameState().getTotalBetNum() + total, false);
}

} // namespace

std::string linkName(const char* pattern, int number) {
    if (!pattern) {
        return {};
    }
    std::string name = pattern;
    if (const auto at = name.find("{lower}"); at != std::string::npos) {
        std::string lower = levelKey();
        std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
        name.replace(at, 7, lower);
    }
    if (name.find('%') == std::string::npos) {
        return name;
    }
    return name.find("%d") != std::string::npos && name.find("%s") != std::string::npos
               ? fmt::sprintf(name, levelKey(), number)
           : name.find("%d") != std::string::npos ? fmt::sprintf(name, number)
                                                  : fmt::sprintf(name, levelKey());
}

std::vector<specialSymbolRaseInfo> linkWalkOrder(std::vector<specialSymbolRaseInfo> specials, LinkWalk walk) {
    std::ranges::stable_sort(specials,
                             [walk](const specialSymbolRaseInfo& a, const specialSymbolRaseInfo& b) {
                                 if (walk == LinkWalk::ReelFirst) {
                                     return a.pos.y != b.pos.y ? a.pos.y < b.pos.y : a.pos.x > b.pos.x;
                                 }
                                 return a.pos.x != b.pos.x ? a.pos.x > b.pos.x : a.pos.y < b.pos.y;
                             });
    return specials;
}

LinkPayout linkPayout(LinkRules& rules, LinkGame& game, LinkWalk walk) {
    LinkPayout payout;
    for (const specialSymbolRaseInfo& special : linkWalkOrder(rules.paidSpecials(), walk)) {
        payout.amounts.push_back(linkPays(special, game, true));
        payout.total += payout.amounts.back();
    }
    if (rules.grandMarked()) {
        // The specials are paid first: a Grand special wins the pool, and the round's Grand what it started
        // again from.
        rules.clearGrand();
        payout.grand = game.pool(JACKPOT_GRAND, true);
        payout.total += payout.grand;
    }
    for (const LinkExtra& extra : rules.roundExtras()) {
        payout.extras.push_back(extra.tier ? game.pool(*extra.tier, true)
                                           : game.totalBet() * extra.multiple / specialSymbolRaseInfo::iBase);
        payout.total += payout.extras.back();
    }
    return payout;
}

void LinkRound::lock(const std::vector<specialSymbolRaseInfo>& specials) {
    const std::string layout = fmt::sprintf(m_look.coin, levelKey());
    for (const specialSymbolRaseInfo& special : specials) {
        if (SymbolSpriteUnit* coin = m_locked.add(layout, special.pos)) {
            LinkCells::showLightningValue(*coin, special, false);
            m_lockedSpecials.push_back(special);
        }
    }
}

void LinkRound::hold(SymbolSpriteUnit& coin, const specialSymbolRaseInfo& special) {
    m_locked.hold(coin);
    m_lockedSpecials.push_back(special);
}

void LinkRound::oweShown(const LinkRules& rules, int bigCoinMultiple) const {
    const std::int64_t bet = gameState().getTotalBetNum();
    std::int64_t owed = bet * bigCoinMultiple / specialSymbolRaseInfo::iBase;
    for (const specialSymbolRaseInfo& special : rules.paidSpecials()) {
        const bool shown = std::ranges::find(m_lockedSpecials, special.pos, &specialSymbolRaseInfo::pos) !=
                           m_lockedSpecials.end();
        if (shown && !special.isJackpot) {
            owed += bet * special.value / specialSymbolRaseInfo::iBase;
        }
    }
    ResultSteps::oweFeatureWin(owed);
}

void LinkRound::goOn() {
    gameState().respin.isInRespinMode = gameState().respin.rewardSpinNum > 0;
    RewardSpins& respins = m_screen.rewardSpins();
    respins.setRewardSpinInfo();
    respins.keepTimerRunning();
    if (!m_screen.spinState().m_bRewardSpinMode) {
        m_screen.runLater(&HeldWildPiece::clearAllFixWildSymbol);
    }
    // Every link machine's round hands the queue back so: its lines now and its next effect 0.3 s on, sooner
    // than a feature's reward spins do.
    m_screen.showNextEffectTime(0);
}

LinkPayout LinkRound::collect(LinkRules& rules, LinkGame& game) {
    const LinkPayout& payout = credit(rules, game);
    m_screen.showNextEffectTime(kCollectPause);
    return payout;
}

const LinkPayout& LinkRound::credit(LinkRules& rules, LinkGame& game) {
    {
        // The pools that the round wins start again in the write that pays them: a kill pays the jackpot
        // once, or leaves it in its pool.
        const RewardMarks::Paying paying({});
        m_lastPayout = linkPayout(rules, game, m_look.walk);
        pay(m_lastPayout.total, m_lastPayout.grand);
    }
    saveBooked();
    return m_lastPayout;
}

void LinkRound::creditPriced(std::int64_t total) {
    pay(total, 0);
}

// The round's win joined the tournament's score in the screen's batch of statements, which the next spin
// would save: saved now, a game closed before that spin keeps it.
void LinkRound::saveBooked() {
    m_screen.saveUpdateSqlToDB();
}

void LinkRound::pay(std::int64_t total, std::int64_t grand) {
    FeatureCredit::pay(total);
    bookInOdds(total, m_look.odds);
    // Booked as a bonus game's win: counted for quests and tournaments, and kept as the free spins' win.
    m_screen.settlement().bookRoundWin(total);
    if (m_look.report == LinkReport::Respin) {
        m_screen.sendSpinInfoLog(total, "reSpin");
    } else {
        const bool free = isFreeSpinning();
        const char* freeKind = gameState().freeSpin.repeatRunning ? "freeSpin2" : "freeSpin";
        m_screen.sendSpinInfoLog(total - grand, free ? freeKind : "reSpin");
        if (grand > 0) {
            m_screen.sendSpinInfoLog(grand, free ? freeKind : "jackpot");
        }
    }
    if (m_look.celebrates) {
        celebrate(total);
    }
    // A forced big win that the round gave is paid: the outcome control may owe the next one.
    gameState().respin.bigWinCtrlWin = 0;
    gameState().respin.isInRespinMode = false;
}

void LinkRound::clear() {
    m_locked.clear();
    m_lockedSpecials.clear();
}

void LinkRound::restartBoughtRepeat(bool redrawReels) {
    clear();
    GameLineLogic& logic = lineLogic();
    logic.setFreeSpinBeginFlag(true);
    logic.addAnimationOrEffectType(EFFECT_FREE_SPIN);
    logic.setNextFreeTimes(gameState().freeSpin.roundCount);
    logic.setFreeSpinConut(0);
    logic.setCurrFreeSpinTimes(0);
    gameState().changeIsInFreeSpinFlag();
    logic.saveCurrSpinAllEffectData();
    logic.addCopyCurrSpinEffect(EFFECT_FREE_SPIN_OVER);
    logic.addCopyCurrSpinEffect(EFFECT_FREE_SPIN);
    m_screen.setPlayingEffectFlag(true);
    m_screen.spinState().m_bEffectCallBackOver = false;
    m_screen.runLater(&GameMainLayer::showNewAllEffect);
    if (!redrawReels) {
        logic.setFreeSpinCount(0);
        return;
    }
    m_screen.gameModeOne()->redrawIdleReels();
    logic.setFreeSpinCount(0);
}

void LinkRound::coverReels(GameMainLayer& screen, float narrower, float taller) {
    for (int reel = 0; SlotReelLayer* layer = screen.reelLayer(reel); ++reel) {
        const engine::Sprite* unit = screen.reelUnit(reel);
        layer->newEffectAddCover((unit ? unit->width() : layer->width()) - narrower,
                                 layer->height() - layer->getCurrActionSliderDistance() + taller);
    }
}

void LinkRound::uncoverReels(GameMainLayer& screen) {
    for (int reel = 0; SlotReelLayer* layer = screen.reelLayer(reel); ++reel) {
        layer->newEffectRemoveCover();
    }
}

void LinkRound::settleStart(GameMainLayer& screen) {
    // The return run counts a round of respins as the respin counter rises from 0. A round whose first stop
    // fills the window is paid on that stop, and the counter reads 0 again before the spin is counted: the
    // round is counted here, or its win would be a bonus score of no round.
    if (gameState().respin.rewardSpinNum == 0) {
        gameState().addTestRespinActionTimes();
    }
    settleGoOn(screen);
}

void LinkRound::settleGoOn(GameMainLayer& screen) {
    gameState().respin.isInRespinMode = gameState().respin.rewardSpinNum > 0;
    screen.rewardSpins().setRewardSpinInfo();
}

void LinkRound::settleCollect(GameMainLayer& screen, LinkRules& rules, LinkGame& game, LinkOdds odds) {
    settleCredit(screen, linkPayout(rules, game, LinkWalk::ReelFirst).total, odds);
}

std::optional<std::int64_t> LinkRound::followTestRound(GameMainLayer& screen, LinkRules& rules,
                                                       SymbolLinkTypeTag effect, const TestCode& code) {
    RespinFields& respin = gameState().respin;
    if (effect == LinkRules::kRoundStarts) {
        respin.isInRespinMode = true;
    } else if (effect == LinkRules::kRoundEnds) {
        respin.isInRespinMode = false;
    }
    if (std::ranges::find(code.passedOver, effect) != code.passedOver.end()) {
        return std::nullopt;
    }
    if (rules.respinsLeft() != 0) {
        screen.spinState().m_bRewardSpinMode = true;
        return std::nullopt;
    }
    screen.spinState().m_bRewardSpinMode = false;
    respin.isInRespinMode = false;
    const std::int64_t won = rules.testRewardOnce();
    gameState().addTestTotalWinCoinNum(won);
    gameState().addTestModeWinCoinRatioCount(won);
    if (code.countsRewardPlays) {
        gameState().addTestRewardAutoSpinWinCoin(won);
        gameState().getTestRewardAutoSpinOnceWinRate();
    }
    OddsManager::getInstance()->updateAfterSpin(won + gameState().getTotalBetNum(), false);
    if (code.clearsLocks) {
        respin.isRespinReelMode = false;
        if (respin.bigWinCtrlWin > 0) {
            respin.bigWinCtrlWin = 0;
        }
    }
    return won;
}

void LinkRound::settleCredit(GameMainLayer& screen, std::int64_t total, LinkOdds odds) {
    FeatureCredit::pay(total);
    bookInOdds(total, odds);
    screen.settlement().bookRoundWin(total);
    gameState().respin.bigWinCtrlWin = 0;
    gameState().respin.isInRespinMode = false;
}
