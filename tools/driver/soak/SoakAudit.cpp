#include "tools/driver/soak/SoakAudit.h"

#include "engine/core/Clock.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/InputDispatcher.h"
#include "machine/MachineServices.h"
#include "machine/screen/BetSelector.h"
#include "machine/screen/ScreenMessages.h"
#include "rewards/Privileges.h"
#include "state/Purchases.h"
#include "store/PurchaseRoad.h"
#include "tools/driver/Driver.h"
#include "tools/driver/soak/PileUp.h"
#include "util/SceneManage.h"
#include "util/StringUtil.h"

#include <ranges>
#include <span>

using namespace machine;

namespace {

constexpr int kStallFrames = 60 * engine::kFramesPerSecond;
/// Popups that come and go are progress, but not for ever.
constexpr int kFramesWithoutSpin = 15 * kStallFrames;

constexpr int kLowOnBets = 12;
constexpr int kTopUpBets = 100;

// What may come to stay in the course of a visit: panels, tips, and the leftovers of one feature.
constexpr std::size_t kNodeSlack = 120;
constexpr std::size_t kTimerSlack = 12;
constexpr std::size_t kObserverSlack = 12;
/// A timer counts once it has been pending this long: a hasty player spins again while each win's coin shower
/// still falls, and a run of wins keeps several on the screen, each ending a few seconds after it began.
constexpr std::int64_t kLastingFrames = 5 * engine::kFramesPerSecond;
/// The rests of a visit's first frames take no census: what the screen and the first spins started, to keep,
/// has not been pending long enough to count, and a hasty player's first rests would set a baseline of no
/// timers at all. A visit begins with each screen that comes, also back from the lobby in mid-run.
constexpr int kFirstCensusFrame = 2 * kLastingFrames;

/// The games over the machine that may win or lose coins beyond its books: the double-up wheel stakes a win
/// that the machine has booked, and its opener settles the outcome. A bonus game only wins, and the machine
/// books its result when it comes back.
constexpr std::string_view kStakesThePaidWin[] = {"RotaryTableLayer"};

constexpr SymbolLinkTypeTag kRespinEffects[] = {EFFECT_MOVE_ALL_SYMBOL, EFFECT_CHANGE_RANDOM_WILD};

std::int64_t coins() {
    return StringUtil::toInt64(gameState().getTotalCoinNum());
}

} // namespace

SoakAudit::SoakAudit(Driver& game, SoakReport& report)
    : m_game(game), m_report(report), m_ledger(coins()), m_screen(GameMainLayer::Instance()),
      m_visitedScreen(m_screen), m_visit(m_screen->visitStats()), m_level(gameState().getCurrLevelIdx()) {
    report.startCoins = coins();
    observe(ScreenMessage::kGridPriced, &SoakAudit::onGridPriced);
    observe(ScreenMessage::kSpinSettled, &SoakAudit::onSpinSettled);
    observe(ScreenMessage::kEffectStarted, &SoakAudit::onEffectStarted);
    // A win that the visit's wins total leaves out is still the machine's pay.
    observe(ScreenMessage::kFeatureWinReported, [this](const engine::Payload& coins) {
        m_report.won += coins.asInt64();
        m_ledger.noteWin(coins.asInt64());
    });
    // A gift of a known amount is never taken for a win paid again.
    observe(Privileges::kMsgCoinsGranted,
            [this](const engine::Payload& coins) { m_ledger.noteGift(coins.asInt64()); });
    // Nor a package bought on the machine or in the store, which may hold as many coins as a win.
    observe(Purchases::kMsgShowReceipt, [this] { noteBought(gameState().getBuyCoinNum()); });
    observe(PurchaseRoad::kMsgCoinsGranted,
            [this](const engine::Payload& coins) { noteBought(coins.asInt64()); });
    scheduleUpdate();
}

bool SoakAudit::isAtRest() const {
    if (!m_screen || !m_screen->isRunning() || engine::director().isChangingScene()) {
        return false;
    }
    const SpinState& spin = m_screen->spinState();
    const DataCenter& state = gameState();
    return spin.areGatesOpen() && !spin.isHeld() && !isFreeSpinning() && !state.freeSpin.repeatDue &&
           !state.spin.featureGrantedSpin && state.respin.rewardSpinNum <= 0;
}

void SoakAudit::update(float) {
    ++m_report.frames;
    followVisit();
    followScenes();
    followSigns();
    followRepeat();
    checkStoppedReels();
    if (m_hasSpunSinceRest && isAtRest()) {
        if (isSpinButtonCovered()) {
            // A popup over the machine may pay when it closes, a round's win with it: the books wait for it.
            m_ledger.allowGifts();
            return;
        }
        m_hasSpunSinceRest = false;
        closeLedger();
        if (m_report.frames - m_visitBeganFrame < kFirstCensusFrame) {
            return;
        }
        m_censuses.push_back({m_game.nodes().size(), engine::Scheduler::get().timerCount(kLastingFrames),
                              engine::Notifications::get().observerCount()});
    }
}

// ---- What the screen announces.

void SoakAudit::onGridPriced(const engine::Payload& lineWin) {
    followVisit();
    m_uncheckedGrid.emplace(*m_screen, m_isRewardSpinDue);
    m_hasStartedGiftedWilds = false;
    if (const auto fault = m_uncheckedGrid->checkLineWin(lineWin.asInt64())) {
        m_report.fail(*fault);
    }
    if (m_screen->gameModeTwo()) {
        // The winning symbols burst at once.
        checkStoppedReels();
    }
}

void SoakAudit::onSpinSettled() {
    followVisit();
    const bool isRespin = std::exchange(m_isRespinDue, false) || m_screen->spinState().m_bRewardSpinMode;
    m_isRewardSpinDue = m_screen->spinState().m_bRewardSpinMode || gameState().respin.rewardSpinNum > 0;
    if (std::exchange(m_spinsSettled, m_report.spins) == m_report.spins) {
        ++(isFreeSpinning() && !isRespin ? m_report.freeSpins : m_report.respins);
    }
    m_hasSpunSinceRest = true;
    m_lastProgressFrame = m_lastSpinFrame = m_report.frames;
}

void SoakAudit::onEffectStarted(const engine::Payload& effect) {
    ++m_report.effects[effect.asInt()];
    m_isRespinDue |= std::ranges::count(kRespinEffects, effect.asInt()) > 0;
    m_hasStartedGiftedWilds |=
        effect.asInt() == EFFECT_ADD_WILD && m_uncheckedGrid && m_uncheckedGrid->awaitsGiftedWilds();
    m_lastProgressFrame = m_report.frames;
}

// ---- What is looked up every frame.

void SoakAudit::followVisit() {
    if (GameMainLayer* const shown = GameMainLayer::Instance(); m_screen != shown) {
        m_screen = shown;
        m_uncheckedGrid.reset();
        m_isRewardSpinDue = false;
        if (shown && m_visitedScreen != shown) {
            m_visitedScreen = shown;
            m_visit = {};
            m_visitBeganFrame = m_report.frames;
        }
    }
    if (!m_screen) {
        return;
    }
    const VisitStats& now = m_screen->visitStats();
    const std::int64_t staked =
        now.m_lServerBetTotal - std::exchange(m_visit.m_lServerBetTotal, now.m_lServerBetTotal);
    const std::int64_t bet = betsInGems() ? 0 : staked;
    const std::int64_t won =
        now.m_lServerWinTotalA - std::exchange(m_visit.m_lServerWinTotalA, now.m_lServerWinTotalA);
    m_report.spins += now.m_iSpinCountStat - std::exchange(m_visit.m_iSpinCountStat, now.m_iSpinCountStat);
    m_report.bet += bet;
    m_report.won += won;
    m_ledger.noteBet(bet);
    m_ledger.noteWin(won);
}

void SoakAudit::followScenes() {
    const int sceneCount = engine::director().sceneCount();
    if (std::exchange(m_sceneCount, sceneCount) < sceneCount) {
        ++m_report.bonusGames;
    }
    if (SceneManage::GetSceneIdCurr() != eSceneId::Machine || !m_visitedScreen) {
        // Away from the machine: the lobby's events, its wheels and mini-games, the VIP room.
        m_ledger.allowAnything();
        return;
    }
    if (!m_screen) {
        followCoveringScene();
        return;
    }
    followPopups();
    if (std::exchange(m_level, gameState().getCurrLevelIdx()) != m_level) {
        m_ledger.allowGifts();
    }
}

/// A scene that covers the machine is one of its bonus games, whose result the machine books when it comes
/// back: it is held to the books unless it stakes what the machine has paid.
void SoakAudit::followCoveringScene() {
    const engine::Scene* scene = engine::director().runningScene();
    if (!scene || scene->childCount() == 0) {
        return;
    }
    const std::string game =
        engine::classNameOf(*scene->children().front()) + (isFreeSpinning() ? " in free spins" : "");
    if (std::ranges::count(m_gamesSinceRest, game) == 0) {
        m_gamesSinceRest.push_back(game);
    }
    if (std::ranges::any_of(scene->children(), [](const engine::RefPtr<engine::Node>& child) {
            return std::ranges::count(kStakesThePaidWin, engine::classNameOf(*child)) > 0;
        })) {
        m_ledger.allowAnything();
    }
}

/// A popup is known by itself, not by the count: one may close in the frame that another opens.
void SoakAudit::followPopups() {
    std::vector<engine::WeakPtr<engine::Node>> popups;
    bool hasNewPopup = false;
    for (const engine::RefPtr<engine::Node>& child : rootLayer().children()) {
        popups.emplace_back(child.get());
        hasNewPopup |=
            std::ranges::none_of(m_popups, [&](const auto& seen) { return seen.get() == child.get(); });
    }
    m_popups = std::move(popups);
    if (hasNewPopup) {
        m_ledger.allowGifts();
    }
}

/// Between spins and effects, progress is a change in what takes touches or, in a bonus game, in its texts or
/// in what can be tapped.
void SoakAudit::followSigns() {
    if (m_report.frames % engine::kFramesPerSecond != 0) {
        return;
    }
    std::string signs = gameState().getLastWin();
    for (const engine::Node* handler : engine::InputDispatcher::get().touchHandlers()) {
        signs += typeid(*handler).name();
    }
    if (!m_screen || !m_screen->isRunning()) {
        for (const std::string& text : m_game.texts()) {
            signs += text;
        }
        // A wheel that turns again and again may show no new text: its button, taken away while it turns and
        // given back for the next turn, shows the game going on.
        for (const Stage::Tappable& offer : m_game.tappables()) {
            signs += offer.node->name();
            signs += '|';
        }
    }
    if (const std::size_t digest = std::hash<std::string>()(signs);
        std::exchange(m_signs, digest) != digest) {
        m_lastProgressFrame = m_report.frames;
    }
}

/// The result of a bought repeat pays the better of its two rounds, so the other's wins are never paid.
void SoakAudit::followRepeat() {
    const DataCenter& state = gameState();
    const std::int64_t first = state.getFreeSpinWinCoinFirst();
    const std::int64_t second = state.getFreeSpinWinCoinSecond();
    if (state.freeSpin.repeatRunning && (first != 0 || second != 0)) {
        m_repeatTotals.emplace(first, second);
    } else if (m_repeatTotals && first == 0 && second == 0) {
        const std::int64_t forfeit = std::min(m_repeatTotals->first, m_repeatTotals->second);
        m_ledger.noteForfeit(forfeit);
        m_report.won -= forfeit;
        m_report.forfeited += forfeit;
        m_repeatTotals.reset();
    }
}

void SoakAudit::checkStoppedReels() {
    if (m_uncheckedGrid && m_uncheckedGrid->awaitsGiftedWilds() && !haveGiftedWildsBeenLaid()) {
        return;
    }
    m_hasStartedGiftedWilds = false;
    const auto grid = std::exchange(m_uncheckedGrid, std::nullopt);
    if (!grid || m_screen->getSpinStage() != SPIN_STAGE_IDLE) {
        return;
    }
    if (const auto fault = grid->checkReels(*m_screen)) {
        m_report.fail(*fault);
    }
}

/// Their effect lays them one step after it starts, and they stay until the next spin. Should it never come,
/// the grid is checked when the spin's effects are over, and the reels then show the cells without them.
bool SoakAudit::haveGiftedWildsBeenLaid() const {
    return (m_hasStartedGiftedWilds && lineLogic().getNowPlayEffectType() != EFFECT_ADD_WILD) ||
           m_screen->spinState().m_bEffectCallBackOver;
}

bool SoakAudit::hasStalled() const {
    return m_report.frames - m_lastProgressFrame > kStallFrames ||
           m_report.frames - m_lastSpinFrame > kFramesWithoutSpin;
}

std::string SoakAudit::describeState() const {
    const std::vector<engine::Node*> handlers = engine::InputDispatcher::get().touchHandlers();
    std::string state = "touches go first to ";
    for (const engine::Node* handler : std::span(handlers).first(std::min<std::size_t>(handlers.size(), 3))) {
        state += engine::classNameOf(*handler) + ", ";
    }
    if (!m_screen) {
        return state + "away from the machine";
    }
    const SpinState& spin = m_screen->spinState();
    return fmt::format("{}effect {}, reels done {}, effects done {}, held {}, free spins {}, scenes {}",
                       state, int{lineLogic().getNowPlayEffectType()}, spin.m_bDoneCallBackOver,
                       spin.m_bEffectCallBackOver, spin.isHeld(), lineLogic().getFreeSpinCount(),
                       m_sceneCount);
}

// ---- The books.

void SoakAudit::noteBought(std::int64_t coins) {
    m_ledger.noteGift(coins);
    m_report.bought += coins;
}

void SoakAudit::closeLedger() {
    const CoinLedger::Closing closing = m_ledger.close(coins());
    m_report.otherCredits += closing.otherCredits;
    if (closing.fault) {
        // The games played since the last rest are where to look first.
        m_report.fail(m_gamesSinceRest.empty()
                          ? *closing.fault
                          : fmt::format("{}, over {}", *closing.fault, fmt::join(m_gamesSinceRest, ", ")));
    }
    m_gamesSinceRest.clear();
    // A popup that is still open may pay when it closes.
    if (isSpinButtonCovered()) {
        m_ledger.allowGifts();
    }
}

bool SoakAudit::isSpinButtonCovered() const {
    return std::ranges::none_of(m_game.tappables(), [](const Stage::Tappable& tappable) {
        return tappable.node->name() == "spin_button";
    });
}

void SoakAudit::topUp() {
    DataCenter& state = gameState();
    if (betsInGems()) {
        if (state.getTotalDiamondNum() < kLowOnBets * BetSelector::gemBet()) {
            state.addTotalDiamondNum(kTopUpBets * BetSelector::gemBet());
        }
    } else if (coins() < kLowOnBets * state.getTotalBetNum()) {
        followVisit();
        closeLedger();
        const std::int64_t topUp = kTopUpBets * state.getTotalBetNum();
        state.addTotalCoinNum(topUp);
        m_ledger.noteTopUp(topUp);
        m_report.topUps += topUp;
        closeLedger();
    }
}

void SoakAudit::finish() {
    followVisit();
    // After a stall, a round may be unpaid for that reason alone.
    if (!hasStalled()) {
        closeLedger();
    }
    m_report.endCoins = coins();
    checkPileUp("nodes", &Census::nodes, kNodeSlack);
    checkPileUp("timers", &Census::timers, kTimerSlack);
    checkPileUp("observers", &Census::observers, kObserverSlack);
}

void SoakAudit::checkPileUp(const char* what, std::size_t Census::*count, std::size_t slack) {
    std::vector<std::size_t> counts;
    counts.reserve(m_censuses.size());
    for (const Census& census : m_censuses) {
        counts.push_back(census.*count);
    }
    if (const std::optional<PileUp> pileUp = findPileUp(counts, slack)) {
        m_report.fail(fmt::format("{} pile up: from {} to {}", what, pileUp->early, pileUp->late));
    }
}
