/*
 * Runs the five-salute pick as a chain of timed steps. A pick is stored by `onPicked` and judged a
 * moment later by `judgeIsFail`, which opens it in `m_round` and schedules what follows: fireworks
 * and another pick, or the end. Both endings meet in `faildAnimationOne`, which leads to
 * `gameOver` and the payout. A salute's place on the board is also its index in the round's
 * values, so the two orders must stay the same.
 */
#include "bonus/pick/BonusNewYearGame.h"

#include "bonus/BonusEffects.h"
#include "bonus/ResultPanel.h"
#include "bonus/rules/PickBoards.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "state/DataCenter.h"

namespace {

/// The numbers of a board; the fifth salute is the bomb.
constexpr int kNumbers = 4;

// Seconds from a pick to the steps that follow it.
constexpr float kFirstPick = 0.5f;
// The delays from here to `kEndAfterLastNumber` are counted from the judging, except this one,
// which runs from the pick to the judging.
constexpr float kPickDelay = 0.2f;
constexpr float kLabelsDelay = 1.5f;
constexpr float kFireworksDelay = 1.5f;
// Longer than `kLabelsDelay`, so the totals are up to date before the next salute can be picked.
constexpr float kNextPickDelay = 2;
constexpr float kRevealAfterBomb = 2;
constexpr float kEndAfterBomb = 3;
constexpr float kBombAfterLastNumber = 2.5f;
constexpr float kEndAfterLastNumber = 4;
constexpr float kResultDelay = 1;

const bonus::AmountScales kLabelScales{.millions = 0.8f, .tensOfMillions = 0.6f, .hundredsOfMillions = 0.6f};

const BonusFrameRow kFrame{
    .layout = {"BonusGameNewYear", "BonusGameNewYear"},
    .music = "newyear_bonus_game_bg.mp3",
    .close = BonusFrameRow::Close::Notification,
    .clicksOnClose = true,
    .lineBet = BonusStake::LineBet::SharesGems,
};

const BonusLayout kSalute{"NewYearSalute", "NewYearSalute"};

} // namespace

void NewYearSalute::bind(engine::LayoutBinder& layout) {
    layout.member("boundingBox", m_touchArea);
    layout.member("coin_num", m_number);
    layout.member("coin_num1", m_glow);
}

// A bomb returns early, leaving the number labels untouched.
void NewYearSalute::open() {
    if (m_value == PickRules::kBomb) {
        playTimeline("fadein");
        bonus::playSound(bonus::kFailSound);
        return;
    }
    bonus::showPlain(m_number, m_value);
    bonus::showPlain(m_glow, m_value);
    playTimeline("win");
    bonus::playSound(bonus::kSafeSound);
}

// Fills the number but not the glow, and plays no sound, as nothing was won with this salute.
void NewYearSalute::runWinAnima2() {
    bonus::showPlain(m_number, m_value);
    playTimeline("win2");
}

void NewYearSalute::runFailedAnima() {
    playTimeline("fadein");
}

engine::Scene* BonusNewYearGame::scene() {
    return sceneWith(kFrame.layout.load<BonusNewYearGame>());
}

// The base comes first because the round needs `stake()` for its lines.
BonusNewYearGame::BonusNewYearGame() : BonusGameFrame(kFrame), m_round(PickBoards::kNewYear, stake().lines) {}

void BonusNewYearGame::bind(engine::LayoutBinder& layout) {
    BonusGameFrame::bind(layout);
    layout.member("coin_parent", m_placeLayer);
    layout.member("bet_num_1", m_betLabel);
    layout.member("win_num_1", m_sumLabel);
    layout.member("total_num_1", m_totalLabel);
}

bool BonusNewYearGame::setUp() {
    m_betShown = stake().betPerLine;
    bonus::showGrouped(m_betLabel, m_betShown);
    bonus::showGrouped(m_sumLabel, 0);
    bonus::showGrouped(m_totalLabel, 0);
    updateLableScale();
    // The markers are checked before `addPig`, which dereferences the child at each of the five
    // places.
    return !markersOf(m_placeLayer, kSalutes).empty() && addPig();
}

/// A salute stands on each place, inside it.
bool BonusNewYearGame::addPig() {
    for (int index = 0; index < kSalutes; ++index) {
        engine::Node& spot = *m_placeLayer->childAt(index);
        if (!place(kSalute.load<NewYearSalute>(m_round.values()[index]), spot, {})) {
            return false;
        }
    }
    // Touches stay off for the first half second, until `allowTouch`.
    setCanTouch(false);
    scheduleOnce(&BonusNewYearGame::allowTouch, kFirstPick);
    return true;
}

void BonusNewYearGame::allowTouch() {
    setCanTouch(true);
}

void BonusNewYearGame::allowSelect() {
    setCanTouch(true);
}

void BonusNewYearGame::onPicked(int index) {
    m_pendingSalute = index;
    scheduleOnce(&BonusNewYearGame::judgeIsFail, kPickDelay);
}

void BonusNewYearGame::judgeIsFail() {
    if (!m_pendingSalute) {
        return;
    }
    // Taking the pick out leaves the field empty, so a repeated call returns above instead of
    // counting the salute twice.
    const int picked = *std::exchange(m_pendingSalute, std::nullopt);
    m_round.open(picked);
    keepWinSoFar(stake().betPerLine * m_round.totalScore());
    const int value = m_round.values()[picked];
    if (value == PickRules::kBomb) {
        // The other salutes show their numbers at 2 seconds, the end step comes at 3, and the
        // result one second later, at 4.
        scheduleOnce(&BonusNewYearGame::PlayFailedAnima2, kRevealAfterBomb);
        scheduleOnce(&BonusNewYearGame::faildAnimationOne, kEndAfterBomb);
    } else {
        m_numberSum += value;
        bonus::playSound("sound_newyear_fire_works.mp3");
        scheduleOnce(&BonusNewYearGame::playFireWorksAnima, kFireworksDelay);
        // With the fourth number the bomb alone is left, so no further pick is allowed: it burns
        // at 2.5 seconds, and the result comes at 5.
        if (++m_numbersFound == kNumbers) {
            scheduleOnce(&BonusNewYearGame::playfailedAnima, kBombAfterLastNumber);
            scheduleOnce(&BonusNewYearGame::faildAnimationOne, kEndAfterLastNumber);
        } else {
            scheduleOnce(&BonusNewYearGame::allowSelect, kNextPickDelay);
        }
    }
    // Runs after a bomb too, so the labels also show the total that the round settles on when it
    // ends.
    scheduleOnce(&BonusNewYearGame::addWinCionLable, kLabelsDelay);
}

void BonusNewYearGame::playFireWorksAnima() {
    playTimeline("fireworks");
}

// With a bet of 100 per line and numbers 5 and 8 found, the sum shows 13 and the win 1300.
void BonusNewYearGame::addWinCionLable() {
    updateLableScale();
    bonus::showGrouped(m_totalLabel, stake().betPerLine * m_round.totalScore());
    bonus::showGrouped(m_sumLabel, m_round.totalScore());
}

/// The sum's label shrinks by the numbers, and the win's by the bet list's entry times the sum.
void BonusNewYearGame::updateLableScale() {
    kLabelScales.apply(m_betLabel, m_betShown);
    kLabelScales.apply(m_sumLabel, m_numberSum);
    kLabelScales.apply(m_totalLabel, DataCenter::SharedDataCenter()->getLineBetNum() * m_round.totalScore());
}

void BonusNewYearGame::PlayFailedAnima2() {
    for (NewYearSalute* salute : items<NewYearSalute>()) {
        // Skips the salutes that the player opened, which already show what they held.
        if (!salute->getIsCanChoose()) {
            continue;
        }
        if (salute->getUpdateScore() == PickRules::kBomb) {
            salute->runFailedAnima();
        } else {
            salute->runWinAnima2();
        }
    }
}

void BonusNewYearGame::playfailedAnima() {
    for (NewYearSalute* salute : items<NewYearSalute>()) {
        if (salute->getUpdateScore() == PickRules::kBomb) {
            salute->runFailedAnima();
            // One bomb is on the board, so the search can stop here.
            return;
        }
    }
}

void BonusNewYearGame::faildAnimationOne() {
    scheduleOnce(&BonusNewYearGame::gameOver, kResultDelay);
}

void BonusNewYearGame::gameOver() {
    // Stops the salutes' animations before the result is handed over.
    std::ranges::for_each(items(), &Node::stopAllActions);
    finish(stake().betPerLine * m_round.totalScore());
}

void BonusNewYearGame::playAppearAnima() {
    playTimeline("appear");
}
