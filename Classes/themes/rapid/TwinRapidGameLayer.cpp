#include "themes/rapid/TwinRapidGameLayer.h"

#include "engine/core/Notifications.h"
#include "machine/MachineServices.h"
#include "machine/screen/LevelBgLayer.h"
#include "machine/screen/ScreenMessages.h"
#include "machine/screen/SpinState.h"
#include "machine/screen/events/EventHooks.h"
#include "reels/SymbolSpriteUnit.h"
#include "tables/CsvUtil.h"
#include "themes/common/FeatureCredit.h"
#include "themes/rapid/TwinRapidPopups.h"
#include "util/Draw.h"
#include "util/SoundEffectControl.h"

#include <algorithm>
#include <cctype>

using namespace machine;

namespace {

constexpr float kJackpotShown = 2.0f;
/// The rapid symbols play this long before the ladder pays.
constexpr float kTipShown = 2.5f;
constexpr float kLandingHold = 1.0f;
constexpr float kMusicAfterEntry = 1.0f;

/// The machine's own sounds are named after its level key in lower case.
std::string soundOf(const char* what) {
    std::string name = machine::levelKey();
    std::ranges::transform(name, name.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name + what;
}

const CsvLevelsInfo& levelTable() {
    static const CsvLevelsInfo kNoTable;
    const auto level = CsvUtil::sharedCsvUtil()->getCsvLevelData();
    return level ? *level : kNoTable;
}

TwinRapidGameLayer* twinOf(GameMainLayer& screen) {
    return dynamic_cast<TwinRapidGameLayer*>(&screen);
}

} // namespace

TwinRapidGameLayer::TwinRapidGameLayer(const TwinRapidTheme& theme, const ReelMotion& motion)
    : m_rules(theme), m_theme(theme) {
    reelConfig().setReelMotion(motion);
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
    m_panel.bind(layout);
}

void TwinRapidGameLayer::onEnter() {
    ThemeScreen::onEnter();
    sound().playEffectMusic(soundOf("_enterlevel_effect.mp3"));
    runLater(&TwinRapidGameLayer::startMusic, kMusicAfterEntry);
}

void TwinRapidGameLayer::startMusic() {
    m_musicFade.fadeIn(soundOf("_normal_bg.mp3"));
}

void TwinRapidGameLayer::addHooks(ScreenHooks::Rows rows, const TwinRapidTheme& theme) {
    using namespace screenstep;
    rows.effect(theme.yinJackpot, nextFrame<&TwinRapidGameLayer::showJackpot>, settleJackpot)
        .effect(static_cast<SymbolLinkTypeTag>(theme.yinJackpot + 1),
                nextFrame<&TwinRapidGameLayer::showJackpot>, settleJackpot)
        .effect(theme.wheel, nextFrame<&TwinRapidGameLayer::showWhellChoiceLayer>, settleWheel)
        .effect(theme.freeSpinsAdded, nextFrame<&TwinRapidGameLayer::showFreeSpinsAdded>,
                [](GameMainLayer& /*screen*/) { lineLogic().removeAnimationOrEffectType(EFFECT_FREE_SPIN); });
    if (theme.lastReelLanding != EFFECT_IDLE) {
        rows.effect(theme.lastReelLanding, now<&TwinRapidGameLayer::waitTime>, [](GameMainLayer&) {});
    }
}

void TwinRapidGameLayer::showGameAnima() {
    m_rules.rules().setLastReelLanding(false);
    m_panel.playJackPotAnima(0, 0);
    // TODO: remove the scatter copies (`TwinRapidTheme::scatterCopies`), which the roulette's show lays.
}

void TwinRapidGameLayer::calculateOneLineWinCoin(LineInfoTag line) {
    const auto& special = m_rules.rules().specialLines();
    if (!rapid::isSpecialLine(line, special)) {
        return ThemeScreen::calculateOneLineWinCoin(std::move(line));
    }
    spinWin().m_lWinCoin += rapid::linePay(line, special, levelTable(), 0, gameState().getFinalMulty(),
                                           gameState().getLineBetNum());
}

std::string TwinRapidGameLayer::poolOf(int side) {
    return levelKey() + (side == kYang ? "Yang" : "Yin");
}

std::int64_t TwinRapidGameLayer::updateJackPotWins(int side, int count, int multiplier) {
    const auto tier = rapid::rowTier(count);
    if (!tier) {
        return 0;
    }
    const std::int64_t win =
        FeatureCredit::payPoolJackpot(poolOf(side), static_cast<JACKPOT_TYPE>(*tier), multiplier);
    // Reported also in free spins: the round's result pays it with the round, but reports only the lines.
    addWinToServerStatistics(win);
    return win;
}

std::int64_t TwinRapidGameLayer::playRouletteAtOnce(int side) {
    std::int64_t won = 0;
    RapidWheelRules wheel(levelTable(), gameState().getLastBetValueIdx(), m_rules.rules().tookBigWin());
    for (int landing = 0; landing < Draw::kMaxRedraws; ++landing) {
        const int upper = wheel.drawUpper(Draw::source());
        const RapidWheelRules::Segment segment = wheel.segment(upper);
        if (segment.kind == static_cast<int>(RapidWheelRules::Kind::FreeSpins)) {
            m_rules.addFreeSpinNum(segment.value);
        } else if (segment.kind == static_cast<int>(RapidWheelRules::Kind::Jackpot)) {
            won += updateJackPotWins(side, segment.value);
        } else if (segment.kind == static_cast<int>(RapidWheelRules::Kind::JackpotTimesLower)) {
            updateJackPotWins(side, segment.value,
                              wheel.multiplier(wheel.drawLower(Draw::source(), levelTable())));
        }
        if (wheel.endsOn(upper)) {
            break;
        }
    }
    initFreeSpinTime();
    setLayerStyleType(side);
    return won;
}

void TwinRapidGameLayer::setLayerStyleType(int style) {
    // TODO: the side's look of the reels and the background, its figure's timeline and its music.
    m_style = style;
}

// ---- The rapid symbols win a side's ladder row.

void TwinRapidGameLayer::showJackpot() {
    playScatterTipAnima();
    runLater(&TwinRapidGameLayer::startJackpotAnimation, kTipShown);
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
        m_panel.playJackPotAnima(rapid::kTopRow + 1 - count,
                                 m_rules.rules().jackpotSide() == 0 ? kYin : kYang);
    }
}

void TwinRapidGameLayer::startJackpotAnimation() {
    const auto count = static_cast<int>(m_rules.rules().counting().size());
    const int side = m_rules.rules().jackpotSide() == 0 ? kYin : kYang;
    m_jackpotWin = updateJackPotWins(side, count);
    if (m_jackpotWin > 0) {
        // The ladder has paid the row; the popup shows it, and the queue goes on when it closes.
        showJackPotSettlementLayer(count, 1, side);
    } else {
        showNextEffectTime(0);
    }
}

void TwinRapidGameLayer::settleJackpot(GameMainLayer& screen) {
    if (auto* twin = twinOf(screen)) {
        const auto& rules = twin->m_rules.rules();
        twin->updateJackPotWins(rules.jackpotSide() == 0 ? kYin : kYang,
                                static_cast<int>(rules.counting().size()));
    }
}

// ---- Three scatters open the side choice and the roulette.

void TwinRapidGameLayer::showWhellChoiceLayer() {
    lineLogic().removeAnimationOrEffectType(EFFECT_FREE_SPIN);
    // TODO: the side choice and the two-wheel roulette with its popups; until they are shown the player
    // takes a side at random and the roulette is played at once.
    playRouletteAtOnce((Draw::raw() & 1U) == 0 ? kYin : kYang);
    showNextEffectTime(0);
}

void TwinRapidGameLayer::settleWheel(GameMainLayer& screen) {
    lineLogic().removeAnimationOrEffectType(EFFECT_FREE_SPIN);
    if (auto* twin = twinOf(screen)) {
        gameState().addTestTotalWinCoinNum(twin->playRouletteAtOnce((Draw::raw() & 1U) == 0 ? kYin : kYang));
    }
}

// ---- Three scatters in free spins add spins; a landing on the last reel holds the queue.

void TwinRapidGameLayer::showFreeSpinsAdded() {
    lineLogic().removeAnimationOrEffectType(EFFECT_FREE_SPIN);
    showFreeSpinSettlementLayer();
}

void TwinRapidGameLayer::showJackPotSettlementLayer(int count, int multiplier, int side) {
    m_jackpotMultiplier = multiplier;
    sound().playEffectMusic(soundOf("_popup_effect.mp3"));
    RapidJackPotSettlementLayer* popup = RapidJackPotSettlementLayer::create(this);
    if (!popup) {
        showNextEffectTime(kJackpotShown);
        return;
    }
    popup->setLayerLabel(m_jackpotWin / std::max(multiplier, 1), count, multiplier, side);
    rootLayer().addChild(popup);
}

void TwinRapidGameLayer::removeJackPotSettlementLayer() {
    m_jackpotMultiplier = 1;
    showNextEffectTime(0);
}

void TwinRapidGameLayer::showFreeSpinSettlementLayer() {
    sound().playEffectMusic(soundOf("_popup_effect.mp3"));
    RapidFreeSpinSettlementLayer* popup = RapidFreeSpinSettlementLayer::create(
        this, RapidFreeSpinSettlementLayer::Kind::Added, m_theme.twoFreeSpinLayouts);
    if (!popup) {
        removeFreeSpinSettlementLayer();
        return;
    }
    popup->setAddFreeSpinNum(m_rules.getAddFreeSpinNum());
    rootLayer().addChild(popup);
    EventHooks::countQuestTask("FreeSpin");
}

void TwinRapidGameLayer::removeFreeSpinSettlementLayer() {
    engine::post(ScreenMessage::kShowFreeSpins);
    showNextEffectTime(0);
}

void TwinRapidGameLayer::waitTime() {
    showNextEffectTime(kLandingHold);
}
