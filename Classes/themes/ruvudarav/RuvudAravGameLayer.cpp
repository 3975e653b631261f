#include "themes/ruvudarav/RuvudAravGameLayer.h"

#include "engine/core/Notifications.h"
#include "machine/MachineServices.h"
#include "machine/freespins/results/ResultSteps.h"
#include "machine/screen/ScreenMessages.h"
#include "machine/screen/SlotGameModeOne.h"
#include "machine/screen/SpinState.h"
#include "machine/screen/events/EventHooks.h"
#include "machine/screen/events/TournamentPanel.h"
#include "outcome/ProbabilityCtrl.h"
#include "reels/SlotReelLayer.h"
#include "reels/SymbolSpriteUnit.h"
#include "tables/CsvUtil.h"
#include "themes/common/FeatureCredit.h"
#include "themes/common/MachineScreen.h"
#include "themes/rapid/RapidJackpotReport.h"
#include "themes/ruvudarav/RapidBonusReward.h"
#include "themes/ruvudarav/RuvudAravFsChoice.h"
#include "themes/ruvudarav/RuvudAravJackPotLayer.h"
#include "themes/ruvudarav/RuvudAravJackPotWinLayer.h"
#include "themes/ruvudarav/RuvudAravMachine.h"
#include "themes/ruvudarav/RuvudAravPickRules.h"
#include "themes/ruvudarav/RuvudAravWinFreeSpin.h"
#include "util/Draw.h"
#include "util/SoundEffectControl.h"
#include "util/StringUtil.h"

using namespace machine;

namespace {

constexpr float kMusicAfterEntry = 3.0f;

const CsvLevelsInfo& levelTable() {
    static const CsvLevelsInfo kNoTable;
    const auto level = CsvUtil::sharedCsvUtil()->getCsvLevelData();
    return level ? *level : kNoTable;
}

RuvudAravGameLayer* ruvudAravOf(GameMainLayer& screen) {
    return dynamic_cast<RuvudAravGameLayer*>(&screen);
}

/// Places a popup at the middle of the window, over the machine.
template <class T>
T* openPopup(T* popup) {
    if (popup) {
        const engine::Size window = engine::visibleSize();
        popup->setPosition(window.width / 2, window.height / 2);
        rootLayer().addChild(popup);
    }
    return popup;
}

} // namespace

// The reels show their stopped symbols only after the queue has started, so each effect waits a frame.
std::vector<OwnEffect> RuvudAravGameLayer::ownEffects() {
    using namespace screenstep;
    return {
        {RuvudAravRules::kJackpot, nextFrame<&RuvudAravGameLayer::showJackpot>, settleJackpot},
        {RuvudAravRules::kPepperPick, nextFrame<&RuvudAravGameLayer::showPepperPick>, settlePepperPick},
        {RuvudAravRules::kFreeSpinsAdded, nextFrame<&RuvudAravGameLayer::showAddedSpins>, settleAddedSpins}};
}

void RuvudAravGameLayer::bind(engine::LayoutBinder& layout) {
    ThemeScreen::bind(layout);
    layout.member("jackpotNode", m_jackpotNode);
}

void RuvudAravGameLayer::onEnter() {
    ThemeScreen::onEnter();
    if (!m_panel && m_jackpotNode) {
        if (RuvudAravJackPotLayer* panel = RuvudAravJackPotLayer::create()) {
            m_jackpotNode->addChild(panel);
            m_panel = panel;
        }
    }
    sound().stopBackgroudMusic();
    sound().playEffectMusic("ruvudarav_in_game.mp3");
    runLater(&RuvudAravGameLayer::playGameSound, kMusicAfterEntry);
}

void RuvudAravGameLayer::onExit() {
    gameState().setFinalMulty(1);
    ThemeScreen::onExit();
}

void RuvudAravGameLayer::playGameSound() {
    sound().stopBackgroudMusic();
    if (isFreeSpinning()) {
        playFreeSpinMusic();
    } else {
        playMachineMusic();
    }
}

void RuvudAravGameLayer::calculateOneLineWinCoin(const LineInfoTag& line) {
    const auto& special = rules().rules().specialLines();
    if (!rapid::isSpecialLine(line, special)) {
        return ThemeScreen::calculateOneLineWinCoin(line);
    }
    spinWin().m_lWinCoin += rapid::linePay(line, special, levelTable(), 0, gameState().getFinalMulty(),
                                           gameState().getLineBetNum());
}

void RuvudAravGameLayer::setFsOverEffectChange() {
    // The doubling of the round's lines ends with it.
    gameState().setFinalMulty(1);
    OwnEffectsScreenWith::setFsOverEffectChange();
}

void RuvudAravGameLayer::setBetChangeData() {
    ProbabilityCtrl::SharedProbaInfo()->clearSepcialSymbolInfo();
    rules().operatNextSpinInfo();
    SlotGameModeOne& reels = *gameModeOne();
    reels.redrawIdleReels();
    // The reels stand still: their windows take the new grid at once, and the strips wait above them again.
    for (SlotReelLayer* layer : reels.getSlotReelLayer()) {
        layer->copyFormCurrValidSymbol();
        layer->initSymbolToFIFO();
    }
}

JACKPOT_TYPE RuvudAravGameLayer::getJackPotType(int count) {
    return static_cast<JACKPOT_TYPE>(rapid::rowTier(count).value_or(0));
}

void RuvudAravGameLayer::playCellsAction(const std::vector<MatrixPos>& cells) {
    for (const MatrixPos& cell : cells) {
        if (SymbolSpriteUnit* symbol = getReelCopySymbol(cell)) {
            symbol->runAnimation(ANIM_ACTION);
        }
    }
}

// ---- Five to nine rapid symbols win their ladder row.

void RuvudAravGameLayer::showJackpot() {
    constexpr float kLitSeconds = 2.0f;
    m_rapidCells = rules().rules().getWildPos();
    m_rapidCount = rules().rules().getWildCount();
    playCellsAction(m_rapidCells);
    // The cells light before the pool is taken: from now until it is paid the row is owed to the next launch.
    FeatureCredit::owePoolJackpot(levelKey(), getJackPotType(m_rapidCount));
    runLater(&RuvudAravGameLayer::playJackPotAnima, kLitSeconds);
}

/// The pool's tier is taken and paid at once, in one write, so that no later step can lose it.
std::int64_t RuvudAravGameLayer::takeJackpot() {
    return FeatureCredit::payPoolJackpot(levelKey(), getJackPotType(rules().rules().getWildCount()));
}

void RuvudAravGameLayer::playJackPotAnima() {
    constexpr float kRowSeconds = 1.5f;
    m_jackpotWin = takeJackpot();
    if (m_panel) {
        m_panel->playJackPotAnima(getJackPotType(m_rapidCount) + 1);
    }
    runLater(&RuvudAravGameLayer::playJackPotRewardLayer, kRowSeconds);
}

void RuvudAravGameLayer::playJackPotRewardLayer() {
    RuvudAravJackPotWinLayer* popup = openPopup(RuvudAravJackPotWinLayer::create(this));
    if (!popup) {
        return jackPotWinCallBack();
    }
    popup->setMainLayer(this);
    popup->initWinInfo(m_jackpotWin, m_rapidCount);
}

void RuvudAravGameLayer::jackPotWinCallBack() {
    updateFSOverAddCoin();
    reportJackpot(m_jackpotWin);
    showNextEffectTime(0);
}

/// Reported as a win also in free spins: the round's result pays it with the round, but reports only the
/// lines.
void RuvudAravGameLayer::reportJackpot(std::int64_t win) {
    rapid::reportJackpot(*this, win, rapid::ReportedIn::Both);
}

void RuvudAravGameLayer::settleJackpot(GameMainLayer& screen) {
    if (RuvudAravGameLayer* machine = ruvudAravOf(screen)) {
        const std::int64_t win = machine->takeJackpot();
        gameState().addTestTotalWinCoinNum(win);
        gameState().addChoiceCoinCountNumInInTest(win);
        machine->reportJackpot(win);
    }
}

// ---- Three scatters open the pepper pick.

void RuvudAravGameLayer::showPepperPick() {
    constexpr float kTipSeconds = 1.8f;
    lineLogic().removeAnimationOrEffectType(EFFECT_FREE_SPIN);
    endAutoSpin();
    playCellsAction(rules().rules().getThreeScatterPos());
    runLater(&RuvudAravGameLayer::showFsChoiceLayer, kTipSeconds);
}

/// The pick pays a total bet to enter. Gives it.
std::int64_t RuvudAravGameLayer::payPickEntry() {
    const std::int64_t entry = gameState().getLineBetNum() * reelConfig().getGameLineNum();
    FeatureCredit::pay(entry);
    GameMainLayer::Instance()->addWinToServerStatistics(entry);
    EventHooks::countQuestTask("BonusGame");
    EventHooks::countQuestTask("FreeSpin");
    return entry;
}

void RuvudAravGameLayer::showFsChoiceLayer() {
    payPickEntry();
    sound().stopBackgroudMusic();
    sound().playBackgroudMusic("music_ruvudarav_bonus.mp3");
    RuvudAravFsChoice* pick = RuvudAravFsChoice::create(this);
    if (!pick) {
        return setFsChoicePlayer({CHOICE_ITEM_MULTIPLE}, 0, false);
    }
    pick->setMainLayer(this);
    rootLayer().addChild(pick);
}

void RuvudAravGameLayer::setFsChoicePlayer(std::vector<REPIDFIRE_CHOICE_ITEM> types, int extraSpins,
                                           bool doubleWin) {
    m_playTypes = std::move(types);
    m_extraSpins = extraSpins;
    m_doubleWin = doubleWin;
    sound().stopBackgroudMusic();
    sound().playEffectMusic("ruvudarav_bonus_show.mp3");
    RapidBonusReward* reward = openPopup(RapidBonusReward::create(this));
    if (!reward) {
        return setGameModeInfo();
    }
    reward->setMainLayer(this);
    reward->initWinInfo(m_playTypes, m_extraSpins, m_rapidCount, m_doubleWin);
}

void RuvudAravGameLayer::setGameModeInfo() {
    rules().rules().setFsPlayTypeAndFsTimes(m_playTypes, m_extraSpins + RuvudAravRules::kPickBaseSpins,
                                            m_doubleWin);
    GameLineLogic& lines = lineLogic();
    lines.setFreeSpinCount(lines.getFreeSpinCount() + m_extraSpins);
    engine::post(ScreenMessage::kShowFreeSpins);
    lines.addFreeSpinCount();
    if (gameState().getCurrSpinMode() != SPIN_MODE::Free) {
        gameState().freeSpin.roundCount = lines.getFreeSpinCount();
    }
    initFreeSpinTime();
    // The stop that opened the pick left the strips alone: the first free spin is drawn with its play types.
    SlotGameModeOne& reels = *gameModeOne();
    reels.nextReelPrepare();
    reels.setControlNextReelData(false);
}

/// The measuring tools pay the entry, pick at random, and leave the free spins to their own settling.
void RuvudAravGameLayer::settlePepperPick(GameMainLayer& screen) {
    RuvudAravGameLayer* machine = ruvudAravOf(screen);
    if (!machine) {
        return;
    }
    gameState().addTestTotalWinCoinNum(payPickEntry());
    const RuvudAravPick::Round pick = RuvudAravPick::playAtRandom(Draw::source());
    machine->rules().rules().setFsPlayTypeAndFsTimes(
        pick.kinds(), pick.extraSpins() + RuvudAravRules::kPickBaseSpins, pick.doubling());
    lineLogic().setFreeSpinCount(lineLogic().getFreeSpinCount() + pick.extraSpins());
}

// ---- Scatters in free spins add spins.

void RuvudAravGameLayer::showAddedSpins() {
    constexpr float kTipSeconds = 1.5f;
    lineLogic().removeAnimationOrEffectType(EFFECT_FREE_SPIN);
    playCellsAction(rules().rules().getScatterPos());
    runLater(&RuvudAravGameLayer::showAddFsTimesLayer, kTipSeconds);
}

void RuvudAravGameLayer::showAddFsTimesLayer() {
    RuvudAravWinFreeSpin* popup = openPopup(RuvudAravWinFreeSpin::create(this));
    if (!popup) {
        return updateFsTimes();
    }
    popup->setMainLayer(this);
    popup->initWinInfo(getFreeSpinTimes());
}

void RuvudAravGameLayer::updateFsTimes() {
    engine::post(ScreenMessage::kShowFreeSpins);
    showNextEffectTime(0);
}

/// The rules added the spins already.
void RuvudAravGameLayer::settleAddedSpins(GameMainLayer& /*screen*/) {
    lineLogic().removeAnimationOrEffectType(EFFECT_FREE_SPIN);
}

MachineScreen RuvudAravMachine::screen() {
    return screenOf<RuvudAravGameLayer>();
}
