#include "themes/viziririd/ViziRiridGameLayer.h"

#include "machine/MachineServices.h"
#include "machine/freespins/FeatureMessages.h"
#include "machine/screen/events/EventHooks.h"

using namespace machine;

namespace {

constexpr ReelMotion kReelMotion{
    .normalMoveSpeed = 1800,
    .normalRunTimes = 4,
    .maxEffectRunTimes = 22,
    .normalRunIntervalReel = 2,
    .effectRunIntervalReel = 6,
    .beginJumpTime = 0,
    .beginJumpHeight = 0,
    .downJumpTime = 0.15f,
    .downJumpHeight = 15,
    .quickStopDownJumpTime = 0.15f,
    .quickStopDownJumpHeight = 15,
};

} // namespace

ViziRiridGameLayer::ViziRiridGameLayer() {
    reelConfig().setReelMotion(kReelMotion);
    holdLinesFor({EFFECT_THEME_87, LinkRules::kScatterShow, LinkRules::kFreeSpinBar, LinkRules::kRoundStarts,
                  LinkRules::kLockNew, LinkRules::kRoundEnds, LinkRules::kRoundShown});
}

// The reels show their stopped symbols only after the queue has started, so the round waits a frame.
void ViziRiridGameLayer::addScreenHooks(ScreenHooks::Rows rows) {
    using namespace screenstep;
    rows.effect(LinkRules::kRoundStarts, nextFrame<&ViziRiridGameLayer::startRound>, settleRespins)
        .effect(LinkRules::kLockNew, nextFrame<&ViziRiridGameLayer::lockNewSpecials>, settleRespins)
        .effect(LinkRules::kRoundEnds, nextFrame<&ViziRiridGameLayer::collectRound>, settleRound);
}

void ViziRiridGameLayer::bind(engine::LayoutBinder& layout) {
    GameMainLayer::bind(layout);
    m_jackpotNodes.bind(layout);
    m_jackpots.bind(layout);
}

void ViziRiridGameLayer::onEnter() {
    ThemeScreenWith::onEnter();
    listen(FeatureMessage::kRepeatOwnRound, &ViziRiridGameLayer::resetNextDataForRespin);
}

void ViziRiridGameLayer::onCleanup() {
    GameMainLayer::onCleanup();
    gameState().respin.isInRespinMode = false;
}

void ViziRiridGameLayer::showGameAnima() {
    if (std::exchange(m_roundFinished, false)) {
        m_round.clear();
        gameState().respin.isInRespinMode = false;
    }
}

void ViziRiridGameLayer::showGameSpecialEffect(SymbolLinkTypeTag /*effect*/) {
    // TODO: the scatter copies (2), their show (88), the tall wilds (103), the free-spin bar (112) and the
    // end of the round's presentation (132) show nothing yet; the queue goes on.
    showNewAllEffect();
}

// ---- The round.

void ViziRiridGameLayer::startRound() {
    // A round is a bonus game for the quests, and it stops an auto spin.
    EventHooks::countQuestTask("BonusGame");
    endAutoSpin();
    // TODO: the covers over the reels, the introduction and the counter bar.
    m_round.lock(rules().rules().stopSpecials());
    m_round.goOn();
}

void ViziRiridGameLayer::lockNewSpecials() {
    m_round.lock(rules().rules().stopSpecials());
    m_round.goOn();
}

void ViziRiridGameLayer::collectRound() {
    // TODO: the count-up that flies each coin's value to the bar, the jackpot tips and the result popup.
    m_round.collect(rules().rules(), rules().game());
    m_roundFinished = true;
}

void ViziRiridGameLayer::settleRespins(GameMainLayer& screen) {
    LinkRound::settleGoOn(screen);
}

void ViziRiridGameLayer::settleRound(GameMainLayer& screen) {
    if (auto* own = dynamic_cast<ViziRiridGameLayer*>(&screen)) {
        LinkRound::settleCollect(screen, own->rules().rules(), own->rules().game());
    }
}
