/*
 * Connects the machine's spin, bet and pop-up events to the four collaborators that do the work:
 * wilds, bet lock, set pieces and sled. A spin starts in showGameAnima, passes through
 * reelStopEffect as reels stop, and comes to rest in actionDoneSetGameBgAnima; the rules' effects
 * then reach the set pieces through the hooks. The screen itself keeps little state: the last
 * stopped reel, whether the reels are idle, the first entry and the current style. The order of
 * calls matters on entry and at the start of a spin, since the collaborators work on the same
 * wilds and bet.
 */
#include "themes/rovivazad2018/Rovivazad2018GameLayer.h"

#include "themes/common/LevelDataSeconds.h"

#include "dialogs/PopUpLayer.h"
#include "machine/MachineServices.h"
#include "machine/screen/GameMainBgLayer.h"
#include "outcome/ProbabilityCtrl.h"
#include "themes/common/MachineScreen.h"
#include "themes/rovivazad2018/Rovivazad2018Machine.h"

#include <algorithm>
#include <cmath>

using namespace machine;

namespace {

// The number that the pop-up messages carry for the free-spin intro; it must differ from the bet
// lock's kConfirmation, as the handlers tell the two apart by it.
constexpr int kFreeSpinIntro = 0;

/// The drawing order of the machine's symbols.
std::map<std::string, int> symbolZOrders() {
    // Keyed by full layout name, built by symbolLayout so that the keys cannot drift from the
    // names used elsewhere. Symbols 1 to 8 share one order, while the other three take theirs from
    // the collaborators' constants.
    std::map<std::string, int> orders;
    for (int symbol = 1; symbol <= 8; ++symbol) {
        orders[Rovivazad2018GameLayer::symbolLayout(std::to_string(symbol))] = 100;
    }
    orders[Rovivazad2018GameLayer::symbolLayout("9")] = Rovivazad2018SetPieces::kFuseSymbolZ;
    orders[Rovivazad2018GameLayer::symbolLayout("Wild")] = Rovivazad2018Wilds::kWildZ;
    orders[Rovivazad2018GameLayer::symbolLayout("Scatter")] = ScatterBling::kZOrder;
    return orders;
}

} // namespace

std::string Rovivazad2018GameLayer::symbolLayout(std::string_view name) {
    return fmt::format("Socre_Rovivazad2018_{}.ccbi", name);
}

Rovivazad2018GameLayer::Rovivazad2018GameLayer() {
    ProbabilityCtrl::SharedProbaInfo()->setSymbolZorder(symbolZOrders());
    holdLinesFor({Rovivazad2018Rules::kWildAction, Rovivazad2018Rules::kScatters,
                  Rovivazad2018Rules::kBallPick, Rovivazad2018Rules::kFuseBlast});
}

void Rovivazad2018GameLayer::addScreenHooks(ScreenHooks::Rows rows) {
    using namespace screenstep;
    rows.effect(Rovivazad2018Rules::kWildAction, now<&Rovivazad2018GameLayer::playWildAction>)
        .effect(Rovivazad2018Rules::kScatters, now<&Rovivazad2018GameLayer::playScatterAction>)
        .effect(Rovivazad2018Rules::kBallPick, now<&Rovivazad2018GameLayer::playBallPick>)
        .effect(Rovivazad2018Rules::kFuseBlast, now<&Rovivazad2018GameLayer::playFuseBlast>)
        .effect(Rovivazad2018Rules::kLines, now<&Rovivazad2018GameLayer::playLines>);
}

// Like the other play methods below, this names the current effect before starting it. The name
// stands until the next effect replaces it or the next spin resets it to EFFECT_NONE.
void Rovivazad2018GameLayer::playWildAction() {
    m_setPieces.setCurEffectType(Rovivazad2018Rules::kWildAction);
    m_setPieces.showWildAction();
}

void Rovivazad2018GameLayer::playScatterAction() {
    m_setPieces.setCurEffectType(Rovivazad2018Rules::kScatters);
    m_setPieces.showScatterAction();
}

void Rovivazad2018GameLayer::playBallPick() {
    m_setPieces.setCurEffectType(Rovivazad2018Rules::kBallPick);
    m_setPieces.showStartChooseFSLayer();
}

void Rovivazad2018GameLayer::playFuseBlast() {
    m_setPieces.setCurEffectType(Rovivazad2018Rules::kFuseBlast);
    m_setPieces.startProduceFuseWild();
}

void Rovivazad2018GameLayer::playLines() {
    m_setPieces.setCurEffectType(Rovivazad2018Rules::kLines);
    m_setPieces.startLine();
}

float Rovivazad2018GameLayer::levelFloat(const char* key) {
    return static_cast<float>(rules().getLevelData()[key].toDouble());
}

float Rovivazad2018GameLayer::levelSeconds(const char* key) {
    return seconds(rules().getLevelData()[key].toDouble());
}

float Rovivazad2018GameLayer::seconds(double value) {
    return levelDataSeconds(value);
}

int Rovivazad2018GameLayer::levelInt(const char* key) {
    return rules().getLevelData()[key].toInt();
}

std::string Rovivazad2018GameLayer::levelString(const char* key) {
    return rules().getLevelData()[key].toString();
}

void Rovivazad2018GameLayer::bind(engine::LayoutBinder& layout) {
    ThemeScreenWith::bind(layout);
    layout.members("FastReelBg[{}]", m_fastReelBg);
    layout.member("santaclausparentnode", m_santaClausParentNode);
}

void Rovivazad2018GameLayer::onEnter() {
    ThemeScreenWith::onEnter();
    listen(PopUpLayer::kMsgStarted, &Rovivazad2018GameLayer::removePopUpLayer);
    listen(PopUpLayer::kMsgCancelled, &Rovivazad2018GameLayer::removePopUpLayerCancel);
    // The exchange returns the old flag and clears it in one step, so what follows runs on the
    // first entry alone. The listeners above are set on every entry.
    if (!std::exchange(m_isFirstEnter, false)) {
        return;
    }
    for (engine::Node* anticipation : m_fastReelBg) {
        if (anticipation) {
            // The timeline is started here and then hidden, so that showFastReelBg and
            // hideFastReelBg need only switch visibility.
            anticipation->playTimeline("actionframe");
            anticipation->setVisible(false);
        }
    }
    m_sled.addSantaClaus();
    // Wilds belong to a bet, so the bet is restored before they are set up.
    m_betLock.restoreBet();
    m_wilds.initWild();
    m_betLock.keepBet();
    m_setPieces.makeSparePool();
}

void Rovivazad2018GameLayer::onExit() {
    // A sled spin's block on quick stops is this machine's: it must not outlast the visit.
    m_sled.releaseQuickStop();
    ThemeScreenWith::onExit();
}

// ---- The spin.

void Rovivazad2018GameLayer::showGameAnima() {
    m_setPieces.setCurEffectType(EFFECT_NONE);
    m_betLock.spinStarted();
    // No reel has stopped yet: with -1, a spin in which no reel reports its stop still gets all
    // its reels covered, from reel 0, at the end.
    m_lastStopReel = -1;
    m_isReelIdle = false;
    m_setPieces.clearOverlays();
    m_wilds.removeFuseWild();
    m_sled.setSantaClausDialogBoxState(1);
    // New wilds and the sled's come before the descent, in the order in which the rules add them
    // and then move every wild down a row.
    m_wilds.produceWild();
    m_sled.produceSled();
    // With the sled the wilds descend once its last wild has landed.
    if (rules().rules().getVecSantaClausWildPos().empty()) {
        m_wilds.allWildDescendARow();
    } else {
        m_wilds.awaitDescent();
    }
    m_wilds.showAll();
}

void Rovivazad2018GameLayer::spinAfterChangeData() {
    m_betLock.spinAfterChangeData();
}

void Rovivazad2018GameLayer::reelStopEffect(int reel) {
    m_lastStopReel = reel;
    // The flag is true for a reel that stops during the run, and false for one caught up after it.
    m_setPieces.coverReel(reel, !m_isReelIdle);
}

void Rovivazad2018GameLayer::actionDoneSetGameBgAnima() {
    // Set before the loop, because reelStopEffect reads it. If reel 2 of five was the last to
    // stop, the loop covers reels 3 and 4; after a full run it covers none.
    m_isReelIdle = true;
    // The reels that a quick stop skipped get their overlays, without hop or bling.
    for (int reel = m_lastStopReel + 1; reel < reelConfig().getReelColumnNum(); ++reel) {
        reelStopEffect(reel);
    }
    m_betLock.keepBet();
}

void Rovivazad2018GameLayer::showFastReelBg(int reel) {
    // A reel outside the array, or one whose node the layout lacks, is ignored.
    if (reel >= 0 && reel < std::ssize(m_fastReelBg) && m_fastReelBg[static_cast<std::size_t>(reel)]) {
        m_fastReelBg[static_cast<std::size_t>(reel)]->setVisible(true);
    }
}

void Rovivazad2018GameLayer::hideFastReelBg(int reel) {
    if (reel >= 0 && reel < std::ssize(m_fastReelBg) && m_fastReelBg[static_cast<std::size_t>(reel)]) {
        m_fastReelBg[static_cast<std::size_t>(reel)]->setVisible(false);
    }
}

// ---- The bet.

bool Rovivazad2018GameLayer::betIsCanChange(BarButton button) {
    return m_betLock.betIsCanChange(static_cast<int>(button));
}

void Rovivazad2018GameLayer::setBetChangeData() {
    m_sled.SantaClausAction();
}

// Every pop-up sends the same message, so its number tells which one it was; other numbers are
// ignored.
void Rovivazad2018GameLayer::removePopUpLayer(const engine::Payload& number) {
    if (number.asInt() == kFreeSpinIntro) {
        m_setPieces.removeStartChooseFSLayer();
    } else if (number.asInt() == Rovivazad2018BetLock::kConfirmation) {
        m_betLock.confirmed();
    }
}

// Cancelling the intro does the same as starting it, so the awarded pick cannot be declined. For
// the bet confirmation the two answers differ.
void Rovivazad2018GameLayer::removePopUpLayerCancel(const engine::Payload& number) {
    if (number.asInt() == kFreeSpinIntro) {
        m_setPieces.removeStartChooseFSLayer();
    } else if (number.asInt() == Rovivazad2018BetLock::kConfirmation) {
        m_betLock.cancelled();
    }
}

// ---- Music and styles.

void Rovivazad2018GameLayer::setFsEffectChange() {
    ThemeScreenWith::setFsEffectChange();
    // The first-spin flag is raised only on the way into free spins. A call while they are already
    // running leaves it as it is.
    if (!gameState().freeSpin.isInFreeSpin) {
        gameState().freeSpin.isInFreeSpin = true;
        gameState().freeSpin.isFirstFreeSpin = true;
    }
}

void Rovivazad2018GameLayer::setFsOverEffectChange() {
    ThemeScreenWith::setFsOverEffectChange();
    // The style stays BackToNormal after the round instead of returning to Normal, and the next
    // change to FreeSpins still counts as a change.
    setLayerStyleType(LayerStyle::BackToNormal);
}

void Rovivazad2018GameLayer::setLayerStyleType(LayerStyle style) {
    // Asking for the current style again must not restart its timeline.
    if (style == m_layerStyleType) {
        return;
    }
    m_layerStyleType = style;
    // Indexed by the value of LayerStyle, so the names must keep the enum's order: FreeSpins, 1,
    // plays "change_freespin".
    constexpr const char* kTimelines[] = {"normal", "change_freespin", "change_normal"};
    const char* timeline = kTimelines[static_cast<int>(style)];
    playTimeline(timeline);
    GameMainBgLayer::playOnBackdrop(timeline);
}

// Defined here, where the screen's class is complete, so that the file with the machine's row need
// not include it.
MachineScreen Rovivazad2018Machine::screen() {
    return screenOf<Rovivazad2018GameLayer>();
}
