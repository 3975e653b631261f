/*
 * Runs a catching game from its intro to its payout. Entering the scene builds the layers,
 * measures the walking path and places the god, but nothing moves until the intro calls startGame.
 * From then on the walk renews itself through its own callback while two timers send out coins,
 * and each catch comes back through reduceStepAddScore. The last catch stops the walk and the
 * timers and starts a chain of delayed calls that pays the win and then shows the result.
 */
#include "themes/ravo/BonusRavoGame.h"

#include "bonus/BonusEffects.h"
#include "bonus/ResultPanel.h"
#include "dialogs/NodeSetters.h"
#include "dialogs/SwallowTouchLayer.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/scene/Label.h"
#include "reels/SymbolSpriteUnit.h"
#include "state/DataCenter.h"
#include "themes/ravo/RavoBonusLayers.h"
#include "themes/ravo/RavoBonusRules.h"
#include "themes/ravo/RavoReward.h"
#include "util/BaseUtil.h"
#include "util/Draw.h"

#include <cmath>

namespace {

constexpr std::uint32_t kSpeedSpread = 300;
constexpr std::uint32_t kThrowSpread = 200;
constexpr float kTurn = 90;
constexpr float kJumpTime = 1;
constexpr int kShieldZ = 999;
constexpr std::int64_t kTenMillion = 10'000'000;
constexpr std::int64_t kMillion = 1'000'000;

// Only the distance along x counts, so his pace across the screen is steady whatever the slope:
// 600 points take 2 seconds.
float secondsTo(engine::Vec2 from, engine::Vec2 to) {
    return std::abs(to.x - from.x) / BonusRavoGame::kGodSpeed;
}

// The larger limit is tested first, as ten million also passes the test for one million. A smaller
// amount leaves the scale alone rather than setting it back to 1, which suits a win that only
// grows.
void scaleForAmount(engine::Label* label, std::int64_t amount) {
    if (!label) {
        return;
    }
    if (amount >= kTenMillion) {
        label->setScale(0.6f);
    } else if (amount >= kMillion) {
        label->setScale(0.8f);
    }
}

} // namespace

const BonusFrameRow BonusRavoGame::kRow{
    // key-literal: a layout
    .layout = {"ravoBonusGame", "RavoBonusGame"},
    .music = "ravo_bonus_game_bg.mp3",
    .close = BonusFrameRow::Close::Notification,
    .clicksOnClose = true,
    .stopsMusic = true,
};

engine::Scene* BonusRavoGame::scene() {
    return sceneWith(kRow.layout.load<BonusRavoGame>());
}

// The count is set here because setUp shows it without setting it.
BonusRavoGame::BonusRavoGame() : BonusGameFrame(kRow), m_catchesLeft(RavoBonusRules::kCatches) {}

void BonusRavoGame::bind(engine::LayoutBinder& layout) {
    BonusGameFrame::bind(layout);
    layout.member("totleWin", m_winLabel);
    layout.member("initBetNum", m_betLabel);
    layout.member("multipNum", m_sumLabel);
    layout.member("stepNum1", m_stepLabel1);
    layout.member("stepNum2", m_stepLabel2);
    layout.member("scoreNode", m_scoreNode);
    layout.member("runNode", m_runNode);
    layout.member("beginNode", m_beginNode);
}

bool BonusRavoGame::setUp() {
    m_win = 0;
    m_multiplierSum = 0;
    bonus::showGrouped(m_betLabel, stake().betPerLine);
    bonus::showGrouped(m_sumLabel, 0);
    bonus::showGrouped(m_winLabel, 0);
    showSteps();
    updateLableScale();
    // Without points in the run node the god would have no end to walk to but his own start.
    if (!m_runNode || m_runNode->childCount() == 0 || !m_beginNode) {
        engine::log::fault("{} has no path for the god", kRow.layout.file);
        return false;
    }
    return true;
}

void BonusRavoGame::showSteps() {
    setLabel(m_stepLabel1, fmt::format("{}", m_catchesLeft));
    setLabel(m_stepLabel2, fmt::format("{}", m_catchesLeft));
}

void BonusRavoGame::onEnter() {
    BonusGameFrame::onEnter();
    m_scale = BaseUtil::widthScale();
    // The run node takes its scale before getRunNodeInfo measures it, since the path points are
    // converted through that node; scaled later, it would no longer match the stored path.
    BaseUtil::scaleToWidth({m_scoreNode.get(), m_runNode.get()});
    createNavigationLayer();
    getRunNodeInfo();
    createRavo();
    if (m_god) {
        m_god->setScale(m_scale);
    }
}

void BonusRavoGame::createNavigationLayer() {
    // The tags keep a second entry from adding the intro or the water twice.
    if (!child(kIntroTag)) {
        if (RavoBonusBg* intro = RavoBonusBg::create(this)) {
            addChild(intro, kIntroZ, kIntroTag);
            // A popup takes a depth of its own as it enters; the intro lies just over the water.
            intro->setZOrder(kIntroZ);
        }
    }
    if (!child(kWaterTag)) {
        if (RavoBgWaterLayer* water = RavoBgWaterLayer::create(this)) {
            addChild(water, kWaterZ, kWaterTag);
        }
    }
}

// Turns the path into this node's own coordinates, because the god is a child of the game and not
// of the run node. A path once measured is kept.
void BonusRavoGame::getRunNodeInfo() {
    if (!m_pathPoints.empty() || !m_runNode) {
        return;
    }
    for (const engine::Node* point : m_runNode->children()) {
        m_pathPoints.push_back(toLocal(m_runNode->toWorld(point->position())));
    }
    m_startPoint = m_beginNode ? toLocal(m_runNode->toWorld(m_beginNode->position())) : engine::Vec2{};
    // A path without points leaves the god standing at the start.
    m_endPoint = m_pathPoints.empty() ? m_startPoint : m_pathPoints.back();
}

void BonusRavoGame::createRavo() {
    if (m_god) {
        return;
    }
    // key-literal: a layout
    m_god = SymbolSpriteUnit::create(SymbolInfoTag::named("Socre_Ravo_10"));
    // Anchored at the middle of his lower edge, so that his feet stand on the path.
    m_god->setAnchor({0.5f, 0});
    m_god->setPosition(m_startPoint);
    addChild(m_god);
}

void BonusRavoGame::startGame() {
    // False sends the first leg to the far end of the path.
    m_towardsStart = false;
    ravoMoveAniam();
    m_god->runAnimation(kGodRunning);
    schedule(&BonusRavoGame::createDropGold, kSpawnEvery);
    schedule(&BonusRavoGame::createJumpGold, kSpawnEvery);
}

void BonusRavoGame::ravoMoveAniam() {
    // The exchange yields the old direction and flips it for the next leg: false walks to the end,
    // the following true back to the start. The callback below starts each new leg, so the walk
    // goes on until his actions are stopped.
    const engine::Vec2 target = std::exchange(m_towardsStart, !m_towardsStart) ? m_startPoint : m_endPoint;
    m_god->run(act::sequence(act::moveTo(secondsTo(m_god->position(), target), target),
                             act::call(this, &BonusRavoGame::ravoMoveAniam)));
}

RavoReward* BonusRavoGame::newCoin() {
    RavoReward* coin = RavoReward::create(this);
    // The draw gives 0 to 14, hence 10 to 80: a 4 makes 10 + 5 x 4 = 30.
    const int multiplier =
        RavoBonusRules::kLowest + RavoBonusRules::kStep * Draw::below(RavoBonusRules::kValues);
    if (coin) {
        coin->setScale(m_scale * kCoinScale);
        coin->setScoreNum(multiplier);
    }
    return coin;
}

// Where a coin falls or flies decides which coins the player can catch: its path draws from the game's
// stream, as its multiplier does, so that a player who taps as quickly or as slowly meets the same coins.
void BonusRavoGame::createDropGold() {
    const bool faster = Draw::raw() % 2 == 1;
    // The remainder is taken first and then halved in whole numbers, giving 0 to 149, so a coin
    // falls at 151 to 449 points a second. A remainder of 101 gives 50, and so a speed of 250 or
    // 350.
    const auto spread = static_cast<float>(Draw::raw() % kSpeedSpread / 2);
    const float speed = faster ? kGodSpeed + spread : kGodSpeed - spread;
    const float height = BaseUtil::screenH();
    const engine::Vec2 from = m_god->position();
    RavoReward* coin = newCoin();
    if (!coin) {
        return;
    }
    coin->setPosition(from);
    addChild(coin);
    bonus::playSound("sound_ravo_bonus_throw_gold.mp3");
    // The coin falls a full screen height from where the god stood, whatever his own height; at a
    // speed of 300 a screen 960 high takes 3.2 seconds.
    coin->run(act::sequence(act::moveTo(height / speed, {from.x, from.y - height}),
                            act::call(this, &BonusRavoGame::removeRewardSp)));
}

void BonusRavoGame::createJumpGold() {
    const auto x0 = static_cast<float>(Draw::raw() % static_cast<std::uint32_t>(BaseUtil::screenW()));
    const bool leftwards = Draw::raw() % 2 == 1;
    const auto dx = static_cast<float>(Draw::raw() % kThrowSpread);
    RavoReward* coin = newCoin();
    if (!coin) {
        return;
    }
    // A coin thrown leftwards from 300 with a dx of 120 lands at 180. Both ends are screen
    // positions, hence the toLocal calls.
    const float landing = leftwards ? x0 - dx : x0 + dx;
    coin->setRotation(leftwards ? -kTurn : kTurn);
    coin->setPosition(toLocal({x0, 0}));
    addChild(coin);
    // The flight and the half turn run together for the same second, so the coin starts on one
    // side and lands on the other, from -90 to 90 degrees when it flies leftwards.
    coin->run(act::sequence(act::spawn(act::jumpTo(kJumpTime, toLocal({landing, 0}), BaseUtil::screenH() / 3),
                                       act::rotateBy(kJumpTime, leftwards ? 2 * kTurn : -2 * kTurn)),
                            act::call(this, &BonusRavoGame::removeJumpGold)));
}

// A coin that ends its flight uncaught costs nothing: neither removal touches the catches left or
// the win.
void BonusRavoGame::removeJumpGold(engine::Node* coin) {
    coin->removeFromParent();
}

void BonusRavoGame::removeRewardSp(engine::Node* coin) {
    coin->removeFromParent();
}

// The win is worked out anew from the whole sum: at 20 a line, coins of 10 and 35 make 45 x 20 =
// 900. Callers must stop once getGameIsFailed is true, as a further call would run the ending
// again.
void BonusRavoGame::reduceStepAddScore(int multiplier) {
    --m_catchesLeft;
    showSteps();
    m_multiplierSum += multiplier;
    m_win = stake().betPerLine * m_multiplierSum;
    keepWinSoFar(m_win);
    bonus::showGrouped(m_sumLabel, m_multiplierSum);
    bonus::showGrouped(m_winLabel, m_win);
    updateLableScale();
    if (m_catchesLeft > 0) {
        return;
    }
    m_isFinished = true;
    m_endShield = SwallowTouchLayer::raise(this, kShieldZ);
    // Stopped before the run-off begins, or the walk's callback would send him back along the
    // path.
    m_god->stopAllActions();
    unschedule(&BonusRavoGame::createDropGold);
    unschedule(&BonusRavoGame::createJumpGold);
    // One screen width to the right takes him out of view from wherever he stands. The run lasts 2
    // seconds, and the result follows after 0.5 + 1.5 = 2 seconds, just as it ends.
    m_god->run(act::moveTo(kRunOffTime, {m_god->x() + BaseUtil::screenW(), m_god->y()}));
    m_god->runAnimation(kGodRunning);
    scheduleOnce(&BonusRavoGame::playGodRunSound, kRunSoundDelay);
    scheduleOnce(&BonusRavoGame::gameOver, kGameOverDelay);
}

void BonusRavoGame::updateLableScale() {
    scaleForAmount(m_betLabel, stake().betPerLine);
    scaleForAmount(m_winLabel, m_win);
}

void BonusRavoGame::playGodRunSound() {
    bonus::playSound("sound_ravo_ravo_run.mp3");
}

void BonusRavoGame::gameOver() {
    // The win is paid here, before the result is shown, and not by the popup.
    addWin(m_win);
    DataCenter::SharedDataCenter()->bonus.bonusGameWin = m_win;
    scheduleOnce(&BonusRavoGame::showGameOverEffect, kResultDelay);
}

void BonusRavoGame::showGameOverEffect() {
    if (m_endShield) {
        // The shield goes first so that it can't hold back touches meant for the result; the
        // member is emptied as well, so a repeated call removes nothing twice.
        std::exchange(m_endShield, nullptr)->removeFromParent();
    }
    BonusGameFrame::showGameOverEffect();
}

void BonusRavoGame::runRavo() {
    if (m_routeIndex >= std::ssize(m_route)) {
        resetRunInfo();
    }
    if (m_route.empty()) {
        return;
    }
    const engine::Vec2 target = m_route[static_cast<std::size_t>(m_routeIndex++)];
    m_god->run(
        act::sequence(act::eased(Ease::SineInOut, act::moveTo(secondsTo(m_god->position(), target), target)),
                      act::call(this, &BonusRavoGame::dropGold)));
}

// He sets off before the coin is made, and his arrival calls this again. The first runRavo
// therefore drops no coin until he reaches a point.
void BonusRavoGame::dropGold() {
    runRavo();
    createDropGold();
}

// Picks the direction of the next pass by where the last one ended. For points A, B, C the first
// pass visits all three, the next B and A, then B and C: later passes start at index 1 because he
// already stands on the first point. The start is recognised by x alone, so A must share the start
// point's x.
void BonusRavoGame::resetRunInfo() {
    const bool firstWalk = m_route.empty();
    const bool backAtStart = !firstWalk && m_route.back().x == m_startPoint.x;
    m_route = m_pathPoints;
    if (!firstWalk && !backAtStart) {
        std::ranges::reverse(m_route);
    }
    m_routeIndex = firstWalk ? 0 : 1;
}
