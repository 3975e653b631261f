/*
 * Plays a bonus in which the player opens pots until three show the same multiplier, which then
 * multiplies the stake. An opened pot blocks further touches, shows its multiplier and reports to
 * the board, which counts it and sends a spark to that multiplier's counter; touches return when
 * the spark lands. The third of a kind, or an early end, stops the picking through m_ending, and
 * gameOver later reveals the unopened pots, adds the win and schedules the result.
 */
#include "themes/rivavavo/BonusRivavAvoGame.h"

#include "bonus/BonusEffects.h"
#include "bonus/ResultPanel.h"
#include "dialogs/SwallowTouchLayer.h"
#include "engine/actions/Actions.h"
#include "engine/core/Random.h"
#include "engine/scene/Label.h"
#include "engine/scene/Particles.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "util/BaseUtil.h"
#include "util/Draw.h"
#include "util/SoundEffectControl.h"

#include <algorithm>

using RivavAvoBonusRules::kMultipliers;
using RivavAvoBonusRules::kOfAKind;

namespace {

// Seconds from opening a pot.
constexpr float kShowMultiplier = 0.5f;
// A pot reports 0.85 s after opening and its spark flies for 1 s, so the next pot can be opened
// 1.85 s after the last.
constexpr float kSendSpark = 0.85f;
constexpr float kSparkFlight = 1;
constexpr float kSparkHeight = 100;
constexpr float kSparkScale = 0.5f;
// Seconds from the third pot of a kind.
constexpr float kEndDelay = 2.5f;
// Counted from addScoreReduceStep, which needs no third pot; the result's delay below is counted
// from gameOver. A normal ending therefore shows its result 2.5 + 2 = 4.5 s after the third pot
// reports.
constexpr float kEndNowDelay = 2;
constexpr float kResultDelay = 2;
constexpr float kWiggleEvery = 1.2f;
constexpr float kWonScale = 0.8f;
constexpr float kWonGrows = 1;

const BonusFrameRow kFrame{
    .layout = {"RivavAvoBonusLayer", "BonusGameRivavAvo"},
    .music = "rivavAvo_bonus_bg.mp3",
    .close = BonusFrameRow::Close::Notification,
    .clicksOnClose = true,
    .lineBet = BonusStake::LineBet::SharesGems,
};

const BonusLayout kPot{"RivavAvoReward", "RivavAvoReward"};

// The at call throws on a kind outside the table, so setSymbolType checks the range before asking.
int multiplierOf(int kind) {
    return kMultipliers.at(static_cast<std::size_t>(kind));
}

} // namespace

// ---- A pot.

RivavAvoReward* RivavAvoReward::create(BonusRivavAvoGame* owner) {
    auto* pot = kPot.load<RivavAvoReward>();
    if (pot) {
        pot->m_owner = owner;
        for (std::size_t kind = 0; kind < kMultipliers.size(); ++kind) {
            // The multiplier's own value serves as the picture's tag in the layout, so changing a
            // multiplier means changing the layout too.
            pot->m_pictures[kind] = pot->child<engine::Sprite>(kMultipliers[kind]);
        }
    }
    return pot;
}

void RivavAvoReward::bind(engine::LayoutBinder& layout) {
    layout.member("touchSp", m_touchArea);
}

void RivavAvoReward::setSymbolType(int kind) {
    m_kind = kind;
    if (kind >= 0 && kind < std::ssize(kMultipliers)) {
        m_multiplier = multiplierOf(kind);
    }
}

// The touch block goes up at once, not when the pot reports, so that no second pot can be opened
// in between. The m_played mark keeps gameOver from revealing this pot again, and the position is
// taken now as the spark's starting point.
void RivavAvoReward::open() {
    sound().playEffectSound("sound_rivavAvo_click_tub.mp3");
    playTimeline("actionframe");
    scheduleOnce(&RivavAvoReward::showScoreSp, kShowMultiplier);
    m_played = true;
    m_openedAt = m_touchArea->worldPosition();
    scheduleOnce(&RivavAvoReward::backGame, kSendSpark);
    if (m_owner) {
        m_owner->addSwallowTouchLayer();
    }
}

/// Of the multipliers only its own shows.
void RivavAvoReward::showScoreSp() {
    for (std::size_t kind = 0; kind < m_pictures.size(); ++kind) {
        if (m_pictures[kind]) {
            m_pictures[kind]->setVisible(static_cast<int>(kind) == m_kind);
        }
    }
}

void RivavAvoReward::backGame() {
    sound().playEffectSound("sound_rivavAvo_pot_out_particle.mp3");
    if (m_owner) {
        m_owner->touchRewardBack(m_kind, m_multiplier, m_openedAt);
    }
}

// Reveals a pot that the player left closed. It swaps in the reward picture for its multiplier and
// never reports to the owner, so the counts and the win stay as they were.
void RivavAvoReward::playOverAnima() {
    scheduleOnce(&RivavAvoReward::showScoreSp, kShowMultiplier);
    if (m_kind >= 0 && m_kind < std::ssize(m_pictures)) {
        bonus::showPicture(m_pictures[static_cast<std::size_t>(m_kind)],
                           fmt::format("RivavAvo_Reward_X{}.png", m_multiplier));
    }
    playTimeline("actionframe");
}

// ---- The board.

engine::Scene* BonusRivavAvoGame::scene() {
    return sceneWith(kFrame.layout.load<BonusRivavAvoGame>());
}

BonusRivavAvoGame::BonusRivavAvoGame() : BonusGameFrame(kFrame) {}

void BonusRivavAvoGame::bind(engine::LayoutBinder& layout) {
    BonusGameFrame::bind(layout);
    layout.member("choiceSymbolNode", m_potLayer);
    layout.member("scoreNode", m_scoreNode);
    // Counters and pictures are found by names built from the multiplier values, so the layout's
    // names must match kMultipliers.
    for (std::size_t kind = 0; kind < kMultipliers.size(); ++kind) {
        layout.member(fmt::format("touch{}", kMultipliers[kind]), m_counters[kind]);
        layout.member(fmt::format("BonusX{}", kMultipliers[kind]), m_multiplierPictures[kind]);
    }
}

bool BonusRivavAvoGame::setUp() {
    for (engine::Label* counter : m_counters) {
        bonus::showPlain(counter, 0);
    }
    BaseUtil::scaleToWidth({m_potLayer.get(), m_scoreNode.get()});
    return createChoiceSymbol();
}

/// A pot on each place, the pots dealt their kinds; the places beyond the fifteenth hold none.
bool BonusRivavAvoGame::createChoiceSymbol() {
    const std::vector<engine::Vec2> places = markersOf(m_potLayer, kOfAKind);
    if (places.empty()) {
        return false;
    }
    const float scale = m_potLayer->scale();
    for (int index = 0; index < std::min<int>(std::ssize(places), kMostPots); ++index) {
        RivavAvoReward* pot = RivavAvoReward::create(this);
        if (!place(pot, *m_potLayer, places[static_cast<std::size_t>(index)])) {
            return false;
        }
        pot->setScale(scale);
    }
    // The deal works on the pots already on the board, so it has to follow the loop that places
    // them.
    setChoiceSymbolInfo();
    playAnimation();
    return true;
}

/// In a shuffled order, three pots of each kind, from the smallest multiplier up.
void BonusRivavAvoGame::setChoiceSymbolInfo() {
    std::vector<RivavAvoReward*> pots = items<RivavAvoReward>();
    Draw::shuffle(pots);
    for (int index = 0; index < std::ssize(pots); ++index) {
        // Integer division gives shuffled pots 0 to 2 kind 0, pots 3 to 5 kind 1, and pot 14 kind
        // 4.
        pots[static_cast<std::size_t>(index)]->setSymbolType(index / kOfAKind);
    }
}

/// A few closed pots wiggle, now and again, for the life of the board.
void BonusRivavAvoGame::playAnimation() {
    const std::vector<RivavAvoReward*> pots = items<RivavAvoReward>();
    engine::Random& decoration = engine::Random::decoration();
    // The count runs from 0 to one less than the number of pots, and the same pot may be picked
    // twice. The list cannot be empty here, because createChoiceSymbol gives up when there are no
    // places.
    for (int wiggles = decoration.below(std::ssize(pots)); wiggles > 0; --wiggles) {
        RivavAvoReward* pot = pots[static_cast<std::size_t>(decoration.below(std::ssize(pots)))];
        if (pot->isAllowTouch()) {
            pot->playTimeline("actionframe1");
        }
    }
    // Schedules itself again without end. After stopPicking no pot allows touch, so the later
    // rounds wiggle nothing.
    run(engine::act::after(kWiggleEvery, [this] { playAnimation(); }));
}

void BonusRivavAvoGame::addSwallowTouchLayer() {
    if (!m_potLayer->child<SwallowTouchLayer>(SwallowTouchLayer::kTag)) {
        SwallowTouchLayer::raise(m_potLayer);
    }
}

void BonusRivavAvoGame::touchRewardBack(int kind, int /*multiplier*/, engine::Vec2 point) {
    if (kind < 0 || kind >= kKinds) {
        return;
    }
    // Counted before the spark flies, so the check below sees a third pot at once, while the label
    // changes only on the spark's arrival.
    ++m_opened[static_cast<std::size_t>(kind)];
    auto* spark = add<engine::Particles>("Orchard_goldlight.plist");
    spark->setAnchor({0.5f, 0.5f});
    spark->setPosition(toLocal(point));
    spark->setScale(kSparkScale);
    engine::Node* counter = m_multiplierPictures[static_cast<std::size_t>(kind)];
    // Without a counter picture the spark jumps on the spot. It still has to run, because its last
    // step is what lets the player touch again.
    const engine::Vec2 target = counter ? toLocal(counter->worldPosition()) : spark->position();
    spark->run(engine::act::sequence(engine::act::jumpTo(kSparkFlight, target, kSparkHeight),
                                     engine::act::call([this, spark] { updateTouchNum(spark); })));
    checkIsSelectOver();
}

void BonusRivavAvoGame::updateTouchNum(engine::Node* spark) {
    spark->removeFromParent();
    for (std::size_t kind = 0; kind < m_counters.size(); ++kind) {
        bonus::showPlain(m_counters[kind], m_opened[kind]);
    }
    SwallowTouchLayer::lift(m_potLayer);
    // A spark can land after the ending has begun, so touch comes back only while picking is still
    // open.
    setCanTouch(!m_ending);
}

// Looking for exactly three is enough: each report adds one, and m_ending turns away any report
// after the first full kind. That also covers a pot opened just before an early end, whose report
// arrives later.
void BonusRivavAvoGame::checkIsSelectOver() {
    const auto won = std::ranges::find(m_opened, kOfAKind);
    if (won == m_opened.end() || m_ending) {
        return;
    }
    m_wonKind = static_cast<int>(won - m_opened.begin());
    m_wonMultiplier = multiplierOf(m_wonKind);
    // Kept now, while gameOver adds the win only later, so the two products must stay the same.
    // With 100 a line, a multiplier of 5 and 20 lines, both come to 10,000.
    keepWinSoFar(stake().betPerLine * m_wonMultiplier * stake().lines);
    stopPicking();
    scheduleOnce(&BonusRivavAvoGame::gameOver, kEndDelay);
}

// Ends the board before three of a kind. Both endings test m_ending and set it through
// stopPicking, so gameOver is scheduled by only one of them and the win is added once.
void BonusRivavAvoGame::addScoreReduceStep() {
    if (m_ending) {
        return;
    }
    stopPicking();
    scheduleOnce(&BonusRivavAvoGame::gameOver, kEndNowDelay);
}

void BonusRivavAvoGame::stopPicking() {
    m_ending = true;
    setCanTouch(false);
    for (RivavAvoReward* pot : items<RivavAvoReward>()) {
        pot->setIsAllowTouch(false);
    }
}

void BonusRivavAvoGame::gameOver() {
    for (RivavAvoReward* pot : items<RivavAvoReward>()) {
        if (!pot->isPlayAlready()) {
            pot->playOverAnima();
        }
    }
    // The kind is negative when the board ended early with no three alike, and then no picture is
    // scaled.
    if (m_wonKind >= 0) {
        if (engine::Node* picture = m_multiplierPictures[static_cast<std::size_t>(m_wonKind)]) {
            picture->run(engine::act::scaleTo(kWonGrows, kWonScale));
        }
    }
    addWin(stake().betPerLine * m_wonMultiplier * stake().lines);
    scheduleOnce(&BonusRivavAvoGame::showGameOverEffect, kResultDelay);
}
