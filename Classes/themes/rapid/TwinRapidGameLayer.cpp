#include "themes/rapid/TwinRapidGameLayer.h"

#include "engine/core/Notifications.h"
#include "engine/scene/ShownPictures.h"
#include "machine/MachineServices.h"
#include "machine/screen/GameMainBgLayer.h"
#include "machine/screen/LevelBgLayer.h"
#include "machine/screen/ScreenMessages.h"
#include "machine/screen/SpinState.h"
#include "machine/screen/events/EventHooks.h"
#include "net/UserBehaviorAnalyze.h"
#include "outcome/ProbabilityCtrl.h"
#include "reels/SymbolSpriteUnit.h"
#include "tables/CsvUtil.h"
#include "themes/common/FeatureCredit.h"
#include "themes/rapid/RapidJackpotReport.h"
#include "themes/rapid/TwinRapidPopups.h"
#include "themes/rapid/TwinRapidRoulette.h"
#include "util/BaseUtil.h"
#include "util/Draw.h"
#include "util/SafeMath.h"
#include "util/SoundEffectControl.h"
#include "util/StringUtil.h"
#include <fmt/format.h>

#include <algorithm>
#include <cctype>

using namespace machine;

namespace {

constexpr float kJackpotShown = 2.0f;
constexpr float kLandingHold = 1.0f;
/// The scatter copies go this long before the wheel or the spins added show.
constexpr float kCopiesGoBefore = 0.5f;
/// A side's music starts this long after its look.
constexpr float kSideMusicAfter = 2.0f;
/// Three rapid symbols pay the total bet, four five times it.
constexpr std::int64_t kThreePay = 1;
constexpr std::int64_t kFourPay = 5;
/// A feature's win of this many total bets is a big win, of the second a mega win.
constexpr std::int64_t kBigWinBets = 8;
constexpr std::int64_t kMegaWinBets = 16;

TwinRapidGameLayer* twinOf(GameMainLayer& screen) {
    return dynamic_cast<TwinRapidGameLayer*>(&screen);
}

} // namespace

std::string TwinRapidGameLayer::soundOf(std::string_view what) {
    std::string name = machine::levelKey();
    std::ranges::transform(name, name.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name.append(what);
}

const CsvLevelsInfo& TwinRapidGameLayer::levelTable() {
    static const CsvLevelsInfo kNoTable;
    const auto level = CsvUtil::sharedCsvUtil()->getCsvLevelData();
    return level ? *level : kNoTable;
}

TwinRapidGameLayer::TwinRapidGameLayer(const TwinRapidTheme& theme) : m_rules(theme), m_theme(theme) {
    holdLinesFor({theme.yinJackpot, static_cast<SymbolLinkTypeTag>(theme.yinJackpot + 1), theme.wheel,
                  theme.freeSpinsAdded});
}

bool TwinRapidGameLayer::init() {
    if (!ThemeScreen::init()) {
        return false;
    }
    setGameMode(&m_rules);
    return true;
}

void TwinRapidGameLayer::bind(engine::LayoutBinder& layout) {
    ThemeScreen::bind(layout);
    layout.member("jackpotNode", m_jackpotNode);
    layout.optionalMember("qinglongbaihuNode", m_figure);
}

void TwinRapidGameLayer::onEnter() {
    ThemeScreen::onEnter();
    createJackpotPanel();
}

void TwinRapidGameLayer::createJackpotPanel() {
    if (m_panel || !m_jackpotNode) {
        return;
    }
    if (TwinRapidJackPotLayer* panel = TwinRapidJackPotLayer::create(levelKey())) {
        m_jackpotNode->addChild(panel);
        m_panel = panel;
        // Hung on entry, after the screen named its pictures: the decoders take the panel's during the fade,
        // before the frame that first draws it.
        engine::preloadPicturesShown(*panel);
    }
}

void TwinRapidGameLayer::playJackPotAnima(int number, int side) {
    if (TwinRapidJackPotLayer* panel = m_panel.get()) {
        panel->ladders().playJackPotAnima(number, side);
    }
}

void TwinRapidGameLayer::addHooks(ScreenHooks::Rows rows, const TwinRapidTheme& theme) {
    using namespace screenstep;
    rows.effect(theme.yinJackpot, nextFrame<&TwinRapidGameLayer::showJackpot>, settleJackpot)
        .effect(static_cast<SymbolLinkTypeTag>(theme.yinJackpot + 1),
                nextFrame<&TwinRapidGameLayer::showJackpot>, settleJackpot)
        .effect(theme.wheel, nextFrame<&TwinRapidGameLayer::showWheel>, settleWheel)
        .effect(theme.freeSpinsAdded, nextFrame<&TwinRapidGameLayer::showFreeSpinsAdded>,
                [](GameMainLayer& /*screen*/) { lineLogic().removeAnimationOrEffectType(EFFECT_FREE_SPIN); });
    if (theme.lastReelLanding != EFFECT_IDLE) {
        rows.effect(theme.lastReelLanding, now<&TwinRapidGameLayer::waitTime>, [](GameMainLayer&) {});
    }
}

void TwinRapidGameLayer::showGameAnima() {
    m_rules.rules().setLastReelLanding(false);
    playJackPotAnima(0, 0);
    removeScatterCopies();
    m_effect = EFFECT_IDLE;
}

void TwinRapidGameLayer::symbolBlingUp(SymbolSpriteUnit* symbol, int row, int reel) {
    if (!symbol) {
        return;
    }
    if (symbol->symbolType() != SYMBOL_SCATTER) {
        if (!m_theme.scatterCopies) {
            return;
        }
        symbol->runAnimationByName("buling");
        if (reel + 1 == reelConfig().getReelColumnNum()) {
            m_rules.rules().setLastReelLanding(true);
        }
        return;
    }
    std::vector<MatrixPos> scatters = m_rules.getOneSymbolPosVec(SYMBOL_SCATTER);
    // With fewer than three a scatter on the last reels blings only where it may still make three.
    const auto onReel = [&](int wanted) {
        return std::ranges::any_of(scatters, [&](const MatrixPos& cell) { return cell.y == wanted; });
    };
    constexpr int kFourthReel = 3;
    constexpr int kFifthReel = 4;
    if (std::ssize(scatters) < 3 &&
        (reel == kFifthReel || (reel == kFourthReel && !onReel(1) && !onReel(2)))) {
        return;
    }
    sound().playEffectMusic("Orchard_bonus_one.mp3");
    if (m_theme.scatterCopies) {
        if (SymbolSpriteUnit* copy = m_scatterCopies.add(symbol->getCCBName(), {.x = row, .y = reel})) {
            copy->setZOrder(symbol->zOrder());
            copy->runAnimationByName("buling");
        }
        return;
    }
    symbol->runAnimationByName("buling");
}

void TwinRapidGameLayer::symbolLinePlayWildAni() {
    const auto& counting = m_rules.rules().counting();
    // The machine with scatter copies plays them whenever three or more count; the other after their tip.
    if (m_theme.scatterCopies ? std::ssize(counting) >= 3 : m_tipPlayed) {
        for (const RapidSymbol& symbol : counting) {
            if (SymbolSpriteUnit* unit = getReelCopySymbol(symbol.pos)) {
                unit->runAnimationByName("actionframe");
            }
        }
    }
    m_tipPlayed = false;
}

void TwinRapidGameLayer::calculateOneLineWinCoin(const LineInfoTag& line) {
    const auto& special = m_rules.rules().specialLines();
    if (!rapid::isSpecialLine(line, special)) {
        return ThemeScreen::calculateOneLineWinCoin(line);
    }
    spinWin().m_lWinCoin += rapid::linePay(line, special, levelTable(), 0, gameState().getFinalMulty(),
                                           gameState().getLineBetNum());
}

std::string TwinRapidGameLayer::poolOf(int side) {
    return levelKey() + (side == kYang ? "Yang" : "Yin");
}

std::int64_t TwinRapidGameLayer::updateJackPotWins(int side, int count, rapid::WonBy wonBy, int multiplier) {
    const auto tier = rapid::rowTier(count);
    // A rapid jackpot in free spins joins the round, and is reported as the round's (or its bought repeat's).
    const char* kind = !isInFreeSpinRound()                 ? "jackpot"
                       : gameState().freeSpin.repeatRunning ? "freeSpin2"
                                                            : "freeSpin";
    std::int64_t win = 0;
    if (tier) {
        win = FeatureCredit::payPoolJackpot(poolOf(side), static_cast<JACKPOT_TYPE>(*tier), multiplier, kind);
    } else if (count == 3 || count == rapid::kMostBelowLadder) {
        // Below the ladder three rapid symbols pay the total bet and four five times it, at once.
        win = gameState().getTotalBetNum() * (count == 3 ? kThreePay : kFourPay) * multiplier;
        FeatureCredit::pay(win);
        gameState().getUserBehaviorAnalyze()->sendSpinInfo(win, kind, BaseUtil::getRandomKeyByTime());
    } else {
        return 0;
    }
    const bool roulette = wonBy == rapid::WonBy::Roulette;
    rapid::reportJackpot(*this, win, roulette ? rapid::ReportedIn::Both : m_theme.ladderReportedIn, wonBy);
    return win;
}

void TwinRapidGameLayer::awardRouletteFreeSpins(int spins) {
    m_rules.addFreeSpinNum(spins);
    gameState().freeSpin.roundCount = spins;
}

bool TwinRapidGameLayer::rouletteForcesFirstSpin() const {
    return m_theme.forcedBigWinShowsSix && ProbabilityCtrl::SharedProbaInfo()->getIsInBigWinCtrl();
}

std::int64_t TwinRapidGameLayer::playRouletteAtOnce(int side) {
    std::int64_t won = 0;
    RapidWheelRules wheel(levelTable(), gameState().getLastBetValueIdx(), rouletteForcesFirstSpin());
    for (int landing = 0; landing < Draw::kMaxRedraws; ++landing) {
        const int upper = wheel.drawUpper(Draw::source());
        const RapidWheelRules::Segment segment = wheel.segment(upper);
        if (segment.kind == static_cast<int>(RapidWheelRules::Kind::FreeSpins)) {
            awardRouletteFreeSpins(segment.value);
        } else if (segment.kind == static_cast<int>(RapidWheelRules::Kind::Jackpot)) {
            won += updateJackPotWins(side, segment.value, rapid::WonBy::Roulette);
        } else if (segment.kind == static_cast<int>(RapidWheelRules::Kind::JackpotTimesLower)) {
            won += updateJackPotWins(side, segment.value, rapid::WonBy::Roulette,
                                     wheel.multiplier(wheel.drawLower(Draw::source(), levelTable())));
        }
        if (wheel.endsOn(upper)) {
            break;
        }
    }
    if (m_rules.getAddFreeSpinNum() > 0) {
        initFreeSpinTime();
        setLayerStyleType(side);
    }
    return won;
}

void TwinRapidGameLayer::setLayerStyleType(int style) {
    if (style == m_style) {
        return;
    }
    m_style = style;
    if (style < 0 || style > kYang) {
        return;
    }
    const TwinRapidTheme::Look& look = m_theme.looks[static_cast<std::size_t>(style)];
    if (!look.screen.empty()) {
        playTimeline(look.screen);
    }
    if (!look.background.empty()) {
        GameMainBgLayer::playOnBackdrop(look.background);
    }
    if (!look.figure.empty()) {
        if (engine::Node* figure = m_figure.get()) {
            figure->playTimeline(look.figure);
        }
        if (TwinRapidJackPotLayer* panel = m_panel.get()) {
            panel->ladders().playQingLongBaihuAnima(std::string(look.figure));
        }
    }
    if (!look.sound.empty()) {
        sound().stopBackgroudMusic();
        sound().playEffectMusic(soundOf(look.sound));
    }
    if (style != 0 && m_theme.sideMusic) {
        runLater(&TwinRapidGameLayer::startFreeSpinMusic, kSideMusicAfter);
    }
}

void TwinRapidGameLayer::startFreeSpinMusic() {
    if (m_style != 0) {
        sound().playBackgroudMusic(soundOf("_freespin_bg.mp3"));
    }
}

// ---- The rapid symbols win a side's ladder row.

void TwinRapidGameLayer::showJackpot() {
    m_effect = static_cast<SymbolLinkTypeTag>(m_theme.yinJackpot + m_rules.rules().jackpotSide());
    playScatterTipAnima();
    const auto count = static_cast<int>(m_rules.rules().counting().size());
    const bool onLadder = rapid::rowTier(count).has_value();
    // The row lights before its pool is taken: from now until it is paid it is owed to the next launch.
    oweWheelJackpot(m_rules.rules().jackpotSide() == 0 ? kYin : kYang, count, 1);
    runLater(&TwinRapidGameLayer::startJackpotAnimation,
             onLadder || !m_theme.paysBelowLadderAtOnce ? m_theme.jackpotTipSeconds : 0);
}

/// The counting rapid symbols play, and a ladder win lights its row.
void TwinRapidGameLayer::playScatterTipAnima() {
    const auto& counting = m_rules.rules().counting();
    for (const RapidSymbol& symbol : counting) {
        if (SymbolSpriteUnit* unit = getReelCopySymbol(symbol.pos)) {
            unit->runAnimationByName("actionframe");
        }
    }
    const auto count = static_cast<int>(counting.size());
    if (rapid::rowTier(count)) {
        playJackPotAnima(rapid::kTopRow + 1 - count, m_rules.rules().jackpotSide() == 0 ? kYin : kYang);
    }
    m_tipPlayed = true;
}

void TwinRapidGameLayer::startJackpotAnimation() {
    const auto count = static_cast<int>(m_rules.rules().counting().size());
    const int side = m_rules.rules().jackpotSide() == 0 ? kYin : kYang;
    m_jackpotWin = updateJackPotWins(side, count, rapid::WonBy::RapidSymbols);
    // The spin's win holds the rapid symbols' pay from now: its small-win sound, which follows, is the band
    // of both.
    spinWin().fLastWinBetNumRatio +=
        SafeMath::divide(static_cast<float>(m_jackpotWin), static_cast<float>(gameState().getTotalBetNum()));
    if (rapid::rowTier(count) && m_jackpotWin > 0) {
        // The ladder has paid the row; the popup shows it, and the queue goes on when it closes.
        showJackPotSettlementLayer(count, 1, side);
        return;
    }
    m_jackpotMultiplier = 1;
    m_effect = EFFECT_IDLE;
    // Below the ladder the pay is the spin's at once: the WIN meter and the balance show it before what
    // follows plays.
    updateFSOverAddCoin();
    countBalanceUp();
    celebrateBelowLadder();
    showNextEffectTime(0);
}

void TwinRapidGameLayer::celebrateBelowLadder() const {
    // Outside free spins a win below the ladder that makes the spin's win large enough is celebrated.
    const std::int64_t bet = gameState().getTotalBetNum();
    const std::int64_t won = StringUtil::toInt64(gameState().getLastWin());
    if (isFreeSpinning() || bet <= 0 || won < kBigWinBets * bet) {
        return;
    }
    lineLogic().addNewEffectToCurrSpinEffect(won >= kMegaWinBets * bet ? EFFECT_MEGAWIN : EFFECT_BIGWIN);
    gameState().setBigOrMegaWinNum(won);
    EventHooks::countBigWin();
}

void TwinRapidGameLayer::settleJackpot(GameMainLayer& screen) {
    if (auto* twin = twinOf(screen)) {
        const auto& rules = twin->m_rules.rules();
        gameState().addTestTotalWinCoinNum(twin->updateJackPotWins(rules.jackpotSide() == 0 ? kYin : kYang,
                                                                   static_cast<int>(rules.counting().size()),
                                                                   rapid::WonBy::RapidSymbols));
    }
}

// ---- Three scatters open the side choice and the roulette.

void TwinRapidGameLayer::showWheel() {
    m_effect = m_theme.wheel;
    lineLogic().removeAnimationOrEffectType(EFFECT_FREE_SPIN);
    if (m_theme.scatterCopies) {
        sound().stopBackgroudMusic();
        runLater(&TwinRapidGameLayer::removeScatterCopies, m_theme.wheelAfterTip - kCopiesGoBefore);
    }
    playScatterTip();
    runLater(&TwinRapidGameLayer::showWhellChoiceLayer, m_theme.wheelAfterTip);
}

/// The scatters play: their stopped symbols, or on the machine that has them the copies over those.
void TwinRapidGameLayer::playScatterTip() {
    sound().playEffectMusic(soundOf("_scatter_effect.mp3"));
    const auto& cells = m_rules.rules().scatterCells();
    if (!m_theme.scatterCopies) {
        for (const MatrixPos& cell : cells) {
            if (SymbolSpriteUnit* unit = getReelCopySymbol(cell)) {
                unit->runAnimationByName("actionframe");
            }
        }
        return;
    }
    if (std::ssize(m_scatterCopies.all()) < 3) {
        removeScatterCopies();
        for (const MatrixPos& cell : cells) {
            m_scatterCopies.add(fmt::format("Socre_{}_Scatter", levelKey()), cell);
        }
    }
    for (const auto& copy : m_scatterCopies.all()) {
        copy->runAnimationByName("actionframe");
    }
}

void TwinRapidGameLayer::showWhellChoiceLayer() {
    if (RapidChooseRouletteTypeLayer* choice = RapidChooseRouletteTypeLayer::create(this)) {
        rootLayer().addChild(choice);
        return;
    }
    // Without its layouts the roulette plays at once for a side drawn at random.
    playRouletteAtOnce((Draw::raw() & 1U) == 0 ? kYin : kYang);
    m_effect = EFFECT_IDLE;
    showNextEffectTime(0);
}

void TwinRapidGameLayer::settleWheel(GameMainLayer& screen) {
    lineLogic().removeAnimationOrEffectType(EFFECT_FREE_SPIN);
    if (auto* twin = twinOf(screen)) {
        gameState().addTestTotalWinCoinNum(twin->playRouletteAtOnce((Draw::raw() & 1U) == 0 ? kYin : kYang));
    }
}

void TwinRapidGameLayer::oweWheelJackpot(int side, int count, int multiplier) {
    if (const auto tier = rapid::rowTier(count)) {
        FeatureCredit::owePoolJackpot(poolOf(side), static_cast<JACKPOT_TYPE>(*tier), multiplier);
    }
}

void TwinRapidGameLayer::showWheelJackpot(int side, int count, int multiplier) {
    m_jackpotWin = updateJackPotWins(side, count, rapid::WonBy::Roulette, multiplier);
    showJackPotSettlementLayer(count, multiplier, side);
}

void TwinRapidGameLayer::rouletteEnded(int side) {
    m_effect = EFFECT_IDLE;
    if (m_rules.getAddFreeSpinNum() <= 0) {
        playMachineMusic();
        showNextEffectTime(0);
        return;
    }
    if (!m_theme.sideMusic) {
        sound().stopBackgroudMusic();
        sound().playBackgroudMusic(soundOf("_freespin_bg.mp3"));
    }
    engine::post(ScreenMessage::kShowFreeSpins);
    initFreeSpinTime();
    setLayerStyleType(side);
}

RapidRouletteLayer* TwinRapidGameLayer::roulette() {
    return dynamic_cast<RapidRouletteLayer*>(rootLayer().child<RapidRouletteLayer>(RapidRouletteLayer::kTag));
}

// ---- Three scatters in free spins add spins; a landing on the last reel holds the queue.

void TwinRapidGameLayer::showFreeSpinsAdded() {
    m_effect = m_theme.freeSpinsAdded;
    lineLogic().removeAnimationOrEffectType(EFFECT_FREE_SPIN);
    if (!m_theme.scatterCopies) {
        showFreeSpinSettlementLayer();
        return;
    }
    playScatterTip();
    runLater(&TwinRapidGameLayer::removeScatterCopies, m_theme.wheelAfterTip - kCopiesGoBefore);
    runLater(&TwinRapidGameLayer::showFreeSpinSettlementLayer, m_theme.wheelAfterTip);
}

void TwinRapidGameLayer::showJackPotSettlementLayer(int count, int multiplier, int side) {
    m_jackpotMultiplier = multiplier;
    // The roulette's popups come without the popup sound on the machine with scatter copies.
    if (!(m_theme.scatterCopies && roulette())) {
        sound().playEffectMusic(soundOf("_popup_effect.mp3"));
    }
    RapidJackPotSettlementLayer* popup = RapidJackPotSettlementLayer::create(this);
    if (!popup) {
        runLater(&TwinRapidGameLayer::removeJackPotSettlementLayer, kJackpotShown);
        return;
    }
    popup->setLayerLabel(m_jackpotWin / std::max(multiplier, 1), count, multiplier, side);
    rootLayer().addChild(popup);
}

void TwinRapidGameLayer::removeJackPotSettlementLayer() {
    m_jackpotMultiplier = 1;
    // The row paid as its popup opened reaches the balance as the popup closes.
    countBalanceUp();
    // A row the roulette paid: the roulette goes on. Its popups answer to the roulette on screen, not to the
    // effect in play, which the play beside it may have moved on.
    if (RapidRouletteLayer* wheel = roulette()) {
        wheel->hideBottomRoulette();
        return;
    }
    m_effect = EFFECT_IDLE;
    // The row paid as its popup opened shows on the WIN meter as the popup closes.
    updateFSOverAddCoin();
    showNextEffectTime(0);
}

void TwinRapidGameLayer::countBalanceUp() {
    // In free spins a jackpot joins the round, which the round's result pays.
    if (!isInFreeSpinRound()) {
        engine::post(ScreenMessage::kBalanceGained);
    }
}

void TwinRapidGameLayer::showFreeSpinSettlementLayer() {
    const bool won = roulette() != nullptr;
    if (!(m_theme.scatterCopies && won)) {
        sound().playEffectMusic(soundOf("_popup_effect.mp3"));
    }
    RapidFreeSpinSettlementLayer* popup = RapidFreeSpinSettlementLayer::create(
        this, won ? RapidFreeSpinSettlementLayer::Kind::Won : RapidFreeSpinSettlementLayer::Kind::Added,
        m_theme.twoFreeSpinLayouts);
    if (!popup) {
        removeFreeSpinSettlementLayer();
        return;
    }
    popup->setAddFreeSpinNum(m_rules.getAddFreeSpinNum());
    rootLayer().addChild(popup);
    EventHooks::countQuestTask("FreeSpin");
}

void TwinRapidGameLayer::removeFreeSpinSettlementLayer() {
    if (RapidRouletteLayer* wheel = roulette()) {
        wheel->removeSelf();
        return;
    }
    m_effect = EFFECT_IDLE;
    engine::post(ScreenMessage::kShowFreeSpins);
    showNextEffectTime(0);
}

void TwinRapidGameLayer::waitTime() {
    showNextEffectTime(kLandingHold);
}

// ---- The developer's tallies.

void TwinRapidGameLayer::addLevelModeTestCode(SymbolLinkTypeTag effect) {
    const auto& rules = m_rules.rules();
    if (effect == m_theme.yinJackpot || effect == m_theme.yinJackpot + 1) {
        gameState().addTestTotalWinCoinNum(updateJackPotWins(rules.jackpotSide() == 0 ? kYin : kYang,
                                                             static_cast<int>(rules.counting().size()),
                                                             rapid::WonBy::RapidSymbols));
    } else if (effect == m_theme.wheel) {
        lineLogic().removeAnimationOrEffectType(EFFECT_FREE_SPIN);
        gameState().addTestFreeActionTimes();
        gameState().addTestTotalWinCoinNum(playRouletteAtOnce((Draw::raw() & 1U) == 0 ? kYin : kYang));
    } else if (effect == m_theme.freeSpinsAdded) {
        lineLogic().removeAnimationOrEffectType(EFFECT_FREE_SPIN);
        removeFreeSpinSettlementLayer();
    }
}
