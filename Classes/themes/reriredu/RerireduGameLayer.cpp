/*
 * Plays the election as queued effects and delayed calls. The candidate choice resets the collect
 * counters and opens a popup, whose answer lets the queue go on. A vote round copies the published
 * cells and both counts, and its later steps work from those copies on their own timers while the
 * queue waits a fixed time. The election takes the count away and opens the result, which moves
 * the queue on when it closes. The game's camera flag records that the big wild has been stood,
 * and the free spin animations depend on it.
 */
#include "themes/reriredu/RerireduGameLayer.h"

#include "engine/actions/Actions.h"
#include "machine/MachineServices.h"
#include "machine/screen/LevelBgLayer.h"
#include "outcome/ProbabilityCtrl.h"
#include "reels/ReelContext.h"
#include "reels/SlotReelLayer.h"
#include "util/SoundEffectControl.h"

#include <fmt/format.h>

#include "themes/common/MachineScreen.h"
#include "themes/reriredu/RerireduMachine.h"
#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory>

using namespace machine;
namespace act = engine::act;

namespace {

constexpr float kFlightScale = 0.8f;
/// The third and fifth vote rounds with votes raise the vote box.
constexpr int kFirstRaise = 3;
constexpr int kSecondRaise = 5;

using reels::keyed;

} // namespace

RerireduGameLayer::RerireduGameLayer() {
    // The flag lives in the game's state and outlasts any screen, so a new screen clears what an
    // earlier one may have left.
    gameState().setIsShowChoiceLayer(false);
}

RerireduGameLayer::~RerireduGameLayer() {
    gameState().setIsShowChoiceLayer(false);
    gameState().setIsShowCamera(false);
}

// The measuring tools hand the three effects to `addLevelModeTestCode`.
void RerireduGameLayer::addScreenHooks(ScreenHooks::Rows rows) {
    using namespace screenstep;
    rows.effect(RerireduRules::kCandidateChoice, now<&RerireduGameLayer::showChoice>)
        .effect(RerireduRules::kVoteRound, nextFrame<&RerireduGameLayer::showVoteRound>)
        .effect(RerireduRules::kElection, now<&RerireduGameLayer::showElection>);
}

void RerireduGameLayer::bind(engine::LayoutBinder& layout) {
    ThemeScreenWith::bind(layout);
    layout.member("voteFlyNode", m_voteFlyNode);
    layout.member("voteNumNode", m_voteNumNode);
}

void RerireduGameLayer::onEnter() {
    ThemeScreenWith::onEnter();
    createVoteNumLayer();
}

/// A free spin starts: the big wild stirs.
void RerireduGameLayer::showGameAnima() {
    m_bigWild.spinStarts();
    // The flag goes up even if the wild could not be made, so both are checked before it is
    // animated.
    if (gameState().getIsShowCamera() && m_bigWild.wild()) {
        m_bigWild.wild()->runAnimationByName("actionframe2");
    }
}

void RerireduGameLayer::hideGameAnima() {
    if (SymbolSpriteUnit* wild = m_bigWild.wild()) {
        wild->runAnimationByName("idleframe");
    }
}

/// The lines wait while votes are to fly.
void RerireduGameLayer::setDisplayVaildLine() {
    // This asks the published list and not m_votePosVec, which still holds the previous vote
    // round's cells until the next one starts.
    if (GameModeReriredu::voteCells().empty()) {
        displayValidLine();
    }
}

void RerireduGameLayer::beginEffect() {
    if (gameState().freeSpin.isInFreeSpin && gameState().getIsShowCamera()) {
        hideGameAnima();
    }
}

// ---- 101: the candidate choice.

void RerireduGameLayer::showChoice() {
    beginEffect();
    // A new choice opens a new round, so the box level and the number of vote rounds collected
    // start again from zero.
    m_collectLevel = 0;
    m_collectTimes = 0;
    showChoiceCandidateLayer();
}

void RerireduGameLayer::showChoiceCandidateLayer() {
    RerireduChioceLayer* choice = RerireduChioceLayer::create(this);
    if (!choice) {
        // Without its layout the choice backs Quennel, and the round goes on.
        gameState().setIsChoiceGirl(false);
        // Both flags are set before the rules run, because takeRound passes them on as the backed
        // candidate and the choice made. The queue is then moved on here, as there is no popup to
        // do it.
        gameState().setIsShowChoiceLayer(true);
        rules().setInfoToMapByLevel();
        showNextEffectTime(0);
        return;
    }
    choice->setAnchor({0.5f, 0.5f});
    choice->setGameMode(&rules());
    rootLayer().addChild(choice);
}

// ---- 62: the vote round.

void RerireduGameLayer::showVoteRound() {
    beginEffect();
    // The cells and counts are copied as the round opens, so that the delayed steps below all show
    // the same spin.
    m_votePosVec = GameModeReriredu::voteCells();
    m_shownQuennelVotes = rules().rules().getQuennelVoteCount();
    m_shownBorskVotes = rules().rules().getBorskVoteCount();
    playToFixBigWildInElection();
}

void RerireduGameLayer::playToFixBigWildInElection() {
    // A standing wild means a later vote round, whose votes fly without the wait. Only the round
    // that stands the wild holds them back, for kFirstFlightAfter.
    if (m_bigWild.wild()) {
        runLater(&RerireduGameLayer::playVoteFlyAnima, 0);
        return;
    }
    // getIsChoiceGirl is true when Borsk is backed, so the layout ending in 1 goes with him.
    const char* layout =
        gameState().getIsChoiceGirl() ? "Score_%s_Big_Wild_1.ccbi" : "Score_%s_Big_Wild.ccbi";
    m_bigWild.stand(keyed(layout));
    m_bigWild.showInLines();
    ProbabilityCtrl::SharedProbaInfo()->setHaveFixBigWild(true);
    runLater(&RerireduGameLayer::playVoteFlyAnima, kFirstFlightAfter);
    gameState().setIsShowCamera(true);
}

void RerireduGameLayer::playVoteFlyAnima() {
    // With no votes or no layer to fly them on, the queue must still be moved on, or it would stop
    // at this effect.
    if (m_votePosVec.empty() || !getNpcLayer()) {
        showNextEffectTime(0);
        return;
    }
    if (m_voteCountLayer) {
        // The new counts are only stored here. The labels are written by showVoteNumLayer after
        // kCountAfter, so the numbers change when the votes land and not when they set off.
        m_voteCountLayer->setElectionVoteCount(m_shownQuennelVotes, m_shownBorskVotes);
        m_voteCountLayer->hideVoteNumLayer();
    }
    engine::Node* npc = getNpcLayer();
    // Without the layout's marker the votes fly to the origin of the flight layer.
    const engine::Vec2 target = m_voteFlyNode ? m_voteFlyNode->positionIn(npc) : engine::Vec2{};
    if (SymbolSpriteUnit* wild = m_bigWild.wild()) {
        wild->runAnimationByName("actionframe");
    }
    for (const MatrixPos& cell : m_votePosVec) {
        flyVote(cell, target);
    }
    // All these times run from the take-off: the box collects at 0.7 s, the votes land and the
    // count returns at 1.2 s, and the queue goes on at 1.5 s, after the flights have ended.
    // Changing kFlightSeconds means moving the others with it.
    showNextEffectTime(kQueueAfterFlights);
    runLater(&RerireduGameLayer::playCollectAnima, kCollectAfter);
    runLater(&RerireduGameLayer::showVoteNumLayer, kCountAfter);
    sound().playEffectMusic("sound_reriredu_gold_drop.mp3");
}

/// One vote from its cell into the box, along a curve, turning with its path.
void RerireduGameLayer::flyVote(const MatrixPos& cell, engine::Vec2 target) {
    engine::Node* npc = getNpcLayer();
    SymbolSpriteUnit* stopped = getReelCopySymbol(cell);
    if (stopped) {
        stopped->runAnimationByName("actionframe");
    }
    SymbolSpriteUnit* vote = SymbolSpriteUnit::createWithName(keyed("Socre_%s_10.ccbi"));
    if (!vote) {
        return;
    }
    // A cell with no stopped symbol still sends a vote, from the position worked out for the cell,
    // and it plays the animation used for Quennel's.
    const bool borsk = stopped && stopped->symbolType() == RerireduRules::kBorskVote;
    vote->runAnimationByName(borsk ? "actionframe2" : "actionframe");
    const engine::Vec2 start =
        stopped ? stopped->positionIn(npc) : getSymbolMatrixPosChangeNpcLayerPos(cell.x, cell.y);
    vote->setPosition(start);
    npc->addChild(vote);
    // The curve first swings away from the box, then comes in from beyond it. From (500, 100) to
    // (100, 700) bend is 100, so the control points are (600, 150) and (80, 850). A start left of
    // the box makes bend negative and swings left; the absolute values keep both points from
    // dropping below their ends.
    const float bend = (start.x - target.x) * 0.25f;
    const engine::Vec2 first{start.x + bend, start.y + std::abs(0.5f * bend)};
    const engine::Vec2 second{target.x - 20, target.y + std::abs(1.5f * bend)};
    // Each tween call turns the vote along the step made since the call before, so the last
    // position has to survive between calls. At the target the rotation returns to 0.
    auto previous = std::make_shared<engine::Vec2>(start);
    vote->run(act::sequence(act::spawn(act::bezierTo(kFlightSeconds, first, second, target),
                                       act::scaleTo(kFlightSeconds, kFlightScale),
                                       act::tween(kFlightSeconds,
                                                  [vote, previous, target](float /*done*/) {
                                                      const engine::Vec2 now = vote->position();
                                                      vote->setRotation(
                                                          now == target ? 0 : getWildAngle(now, *previous));
                                                      *previous = now;
                                                  })),
                            act::removeSelf()));
}

void RerireduGameLayer::showVoteNumLayer() {
    if (m_voteCountLayer) {
        m_voteCountLayer->setVisible(true);
        m_voteCountLayer->showVoteNumLayer();
    }
}

void RerireduGameLayer::playCollectAnima() {
    // Only cells whose stopped symbol is one of the two vote symbols count; a round without any
    // leaves both counters as they are.
    const bool anyVote = std::ranges::any_of(m_votePosVec, [this](const MatrixPos& cell) {
        const SymbolSpriteUnit* unit = getReelCopySymbol(cell);
        return unit && (unit->symbolType() == RerireduRules::kBorskVote ||
                        unit->symbolType() == RerireduRules::kQuennelVote);
    });
    if (!anyVote) {
        return;
    }
    // Rounds 1 and 2 play "collect0_0", round 3 raises the box with "collect1", round 4 plays
    // "collect1_1", round 5 raises it with "collect2", and later rounds stay on "collect2_2".
    ++m_collectTimes;
    if (m_collectTimes == kFirstRaise || m_collectTimes == kSecondRaise) {
        ++m_collectLevel;
        if (m_collectLevel <= kTopCollectLevel) {
            playTimeline(fmt::format("collect{}", m_collectLevel));
        } else {
            m_collectLevel = kTopCollectLevel;
            playTimeline(fmt::format("collect{}_{}", kTopCollectLevel, kTopCollectLevel));
        }
        return;
    }
    m_collectLevel = std::min(m_collectLevel, kTopCollectLevel);
    playTimeline(fmt::format("collect{}_{}", m_collectLevel, m_collectLevel));
}

// ---- 63: the election.

void RerireduGameLayer::showElection() {
    beginEffect();
    showCandidateWinLayer();
}

void RerireduGameLayer::showCandidateWinLayer() {
    playTimeline("removeAll");
    if (m_voteCountLayer) {
        m_voteCountLayer->setVisible(false);
    }
    // With the flags down, the choice counts as not made again, and the free spin hooks leave the
    // big wild's animations alone.
    gameState().setIsShowChoiceLayer(false);
    gameState().setIsShowCamera(false);
    const bool borskWon = rules().rules().getQuennelVoteCount() < rules().rules().getBorskVoteCount();
    RerireduWinLayer* result = RerireduWinLayer::create(this, borskWon);
    // The result normally clears the votes and moves the queue on as it closes. Without its layout
    // both are done here.
    if (!result) {
        rules().rules().resetVoteCount();
        showNextEffectTime(0);
        return;
    }
    // The rules go in before the layer is added, because on entering it hands them to its banner,
    // which decides the verdict from them.
    result->setGameMode(&rules());
    rootLayer().addChild(result);
}

void RerireduGameLayer::createVoteNumLayer() {
    // Keeps a second entry into the scene from adding another count.
    if (m_voteCountLayer) {
        return;
    }
    m_voteCountLayer = RerireduVoteCountLayer::create();
    if (!m_voteCountLayer) {
        return;
    }
    if (m_voteNumNode) {
        m_voteCountLayer->setPosition(m_voteNumNode->positionIn(&rootLayer()));
    }
    rootLayer().addChild(m_voteCountLayer.get(), kCountZOrder);
    // Hidden until the first votes have landed.
    m_voteCountLayer->setVisible(false);
}

// ---- The measuring tools.

void RerireduGameLayer::addLevelModeTestCode(SymbolLinkTypeTag effect) {
    DataCenter& state = gameState();
    // A measuring run has no popup to answer, so the effect's outcome is applied at once, with
    // Quennel as the backed candidate.
    if (effect == RerireduRules::kCandidateChoice) {
        state.setIsChoiceGirl(false);
        state.setIsShowChoiceLayer(true);
        rules().setInfoToMapByLevel();
    } else if (effect == RerireduRules::kElection) {
        state.setIsShowChoiceLayer(false);
        state.addChorevAveri(1);
        const int quennel = rules().rules().getQuennelVoteCount();
        const int borsk = rules().rules().getBorskVoteCount();
        const bool leads = state.getIsChoiceGirl() ? borsk >= quennel : quennel > borsk;
        if (leads) {
            // Copied first, because adding to the last win changes the digits that the parse below
            // still needs. A last win of 500 adds 500 to the last win and 500 to the round's
            // total.
            const std::string win = state.getLastWin();
            state.addLastWin(std::string_view(win));
            std::int64_t coins = 0;
            std::from_chars(win.data(), win.data() + win.size(), coins);
            state.addFreeSpinModeWinConut(coins);
            state.addWinTimes(1);
        }
    } else {
        // Other effects, vote rounds among them, leave before the reset, so the votes keep adding
        // up until the election.
        return;
    }
    rules().rules().resetVoteCount();
}

MachineScreen RerireduMachine::screen() {
    return screenOf<RerireduGameLayer>();
}
