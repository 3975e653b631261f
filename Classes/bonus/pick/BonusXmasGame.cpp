#include "bonus/pick/BonusXmasGame.h"

#include "bonus/BonusEffects.h"
#include "bonus/ResultPanel.h"
#include "bonus/rules/PickBoards.h"
#include "engine/actions/Actions.h"
#include "engine/core/Random.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "util/Draw.h"

#include <numeric>

namespace {

constexpr float kPickDelay = 0.2f;
/// From the first end of the bombs' burning to the result.
constexpr float kBombsDelay = 1;

const BonusFrameRow kFrame{
    .layout = {"BonusGameXmas", "BonusGameXmas"},
    .music = "xmas_bonus_game_bg.mp3",
    .close = BonusFrameRow::Close::Notification,
    .clicksOnClose = true,
    .lineBet = BonusStake::LineBet::SharesGems,
};

const BombItem::Row kEgg{
    .layout = {"XmasEasterEgg", "XmasEasterEggting"},
    .bombTimeline = "fadein",
};

} // namespace

XmasEasterEgg::XmasEasterEgg(int value) : BombItem(&kEgg, value) {}

void XmasEasterEgg::playShakeAni() {
    playTimeline("idle2");
}

engine::Scene* BonusXmasGame::scene() {
    return sceneWith(kFrame.layout.load<BonusXmasGame>());
}

BonusXmasGame::BonusXmasGame() : BonusGameFrame(kFrame), m_round(PickBoards::kXmas, stake().lines) {}

void BonusXmasGame::bind(engine::LayoutBinder& layout) {
    BonusGameFrame::bind(layout);
    layout.member("coin_parent", m_eggLayer);
    layout.member("totalwin", m_winLabel);
}

bool BonusXmasGame::setUp() {
    bonus::showPlain(m_winLabel, 0);
    const std::vector<engine::Vec2> places = markersOf(m_eggLayer, kEggs);
    if (places.empty()) {
        return false;
    }
    for (int egg = 0; egg < kEggs; ++egg) {
        if (!place(kEgg.layout.load<XmasEasterEgg>(m_round.values()[egg]), *m_eggLayer, places[egg])) {
            return false;
        }
    }
    addPig();
    return true;
}

/// The eggs shake awake in a random order, one a step apart: each step draws one of the eggs still asleep,
/// from the decoration's stream, as the order decides nothing that is paid.
void BonusXmasGame::addPig() {
    setCanTouch(false);
    std::vector<int> asleep(kEggs);
    std::iota(asleep.begin(), asleep.end(), 0);
    const std::vector<int> order = Draw::sample(engine::Random::decoration(), std::move(asleep), kEggs);
    for (int step = 0; step < kEggs; ++step) {
        XmasEasterEgg& egg = itemAt<XmasEasterEgg>(order[step]);
        egg.run(engine::act::after(kShakeStep * static_cast<float>(step), [&egg] { egg.playShakeAni(); }));
    }
    scheduleOnce(&BonusXmasGame::allowTouch, kShakeStep * kEggs);
}

void BonusXmasGame::allowTouch() {
    setCanTouch(true);
}

void BonusXmasGame::onPicked(int index) {
    m_pendingEgg = index;
    scheduleOnce(&BonusXmasGame::judgeIsFail, kPickDelay);
}

void BonusXmasGame::judgeIsFail() {
    if (!m_pendingEgg) {
        return;
    }
    m_round.open(*std::exchange(m_pendingEgg, std::nullopt));
    keepWinSoFar(stake().betPerLine * m_round.totalScore());
    if (m_round.isOver()) {
        // Each bomb calls back at the end of every timeline that it plays from now on.
        for (const int bomb : m_round.bombs()) {
            bonus::playCallingBack(itemAt(bomb), "fail", [this] { faildAnimationOne(); });
        }
    } else {
        setCanTouch(true);
    }
    bonus::showPlain(m_winLabel, stake().betPerLine * m_round.totalScore());
}

/// The bombs go off, again at every end, until the result stops them.
void BonusXmasGame::faildAnimationOne() {
    faildAnimationTwo();
    if (!std::exchange(m_bombsGoingOff, true)) {
        scheduleOnce(&BonusXmasGame::gameOver, kBombsDelay);
    }
}

void BonusXmasGame::faildAnimationTwo() {
    for (const int bomb : m_round.bombs()) {
        itemAt(bomb).playTimeline("bomb");
    }
}

void BonusXmasGame::gameOver() {
    for (BombItem* egg : items<BombItem>()) {
        egg->stopAllActions();
        egg->onTimelineEnd(nullptr);
    }
    finish(stake().betPerLine * m_round.totalScore());
}
