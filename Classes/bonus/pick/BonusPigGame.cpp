/*
 * Deals nine pigs onto the board's markers and plays the round until it is over. `onPicked` stores
 * the pig, and `judgeIsFail` opens it in `m_round`, gathers the empties and either gives the touch
 * back or sets them off. The blast then repeats through the pigs' own timeline callbacks until
 * `gameOver` removes them and pays.
 */
#include "bonus/pick/BonusPigGame.h"

#include "bonus/ResultPanel.h"
#include "util/Draw.h"

namespace {

// key-literal: a layout
const std::array<BombItem::Row, BonusPigGame::kLooks> kPigRows{{
    {.layout = {"Pig_1", "Pig_1"}, .bombTimeline = "fadein"},
    {.layout = {"Pig_2", "Pig_2"}, .bombTimeline = "fadein"},
    {.layout = {"Pig_3", "Pig_3"}, .bombTimeline = "fadein"},
}};

} // namespace

const BonusFrameRow BonusPigGame::kRow{
    // key-literal: a layout
    .layout = {"PigGameLayer", "BonusGamePig"},
    .music = "pig_bonus_bg.mp3",
    .close = BonusFrameRow::Close::Completion,
    .clicksOnClose = true,
    .stopsMusic = false,
};

engine::Scene* BonusPigGame::scene() {
    return sceneWith(kRow.layout.load<BonusPigGame>());
}

BonusPigGame::BonusPigGame() : BonusGameFrame(kRow) {}

void BonusPigGame::bind(engine::LayoutBinder& layout) {
    BonusGameFrame::bind(layout);
    layout.member("coin_parent", m_board);
    layout.member("totalwin", m_winLabel);
}

bool BonusPigGame::setUp() {
    bonus::showPlain(m_winLabel, 0);
    return addPig();
}

bool BonusPigGame::addPig() {
    const std::vector<engine::Vec2> positions = markersOf(m_board, kPigs);
    if (positions.empty()) {
        return false;
    }
    // One draw sets the looks of the whole board. Draw 0 gives 0 1 2, 1 2 0, 2 0 1, so each look
    // appears three times.
    const int r = Draw::below(kLooks);
    for (int index = 0; index < kPigs; ++index) {
        const BombItem::Row& look = kPigRows[static_cast<std::size_t>(lookOf(index, r))];
        // The item keeps a reference to `look`, which is why the rows live in a constant array and
        // not in this function.
        if (!place(look.layout.load<BombItem>(&look, m_round.values()[index]), *m_board, positions[index])) {
            return false;
        }
    }
    return true;
}

void BonusPigGame::onPicked(int index) {
    m_lastPig = index;
    scheduleOnce(&BonusPigGame::judgeIsFail, kJudgeDelay);
}

void BonusPigGame::judgeIsFail() {
    if (!m_lastPig) {
        return;
    }
    const int index = *std::exchange(m_lastPig, std::nullopt);
    m_round.open(index);
    keepWinSoFar(stake().betPerLine * m_round.totalScore());
    if (itemAt<BombItem>(index).getUpdateScore() == PickRules::kBomb) {
        // An empty opened with "fadein"; its "fail" timeline is held back until the last empty is
        // found.
        m_emptyPigs.push_back(&itemAt<BombItem>(index));
    }
    bonus::showPlain(m_winLabel, stake().betPerLine * m_round.totalScore());
    if (!m_round.isOver()) {
        setCanTouch(true);
        return;
    }
    for (BombItem* pig : m_emptyPigs) {
        // The callback is set before the timeline starts, so that its end cannot be missed.
        pig->onTimelineEnd(this, &BonusPigGame::faildAnimationOne);
        if (!pig->playTimeline("fail")) {
            // A layout without it would hold the game for good.
            after(0, [this] { faildAnimationOne(); });
        }
    }
}

void BonusPigGame::faildAnimationOne() {
    onTimelineEnd(nullptr);
    // The pigs keep their callbacks, so the end of "bomb" leads back here and the blast repeats.
    for (BombItem* pig : m_emptyPigs) {
        pig->playTimeline("bomb");
    }
    scheduleOnce(&BonusPigGame::gameOver, kGameOverDelay);
}

void BonusPigGame::faildAnimationTwo() {
    for (BombItem* pig : m_emptyPigs) {
        pig->playTimeline("bomb");
    }
}

void BonusPigGame::gameOver() {
    for (BombItem* pig : m_emptyPigs) {
        // Without this, a timeline ending later would start the blast again behind the result.
        pig->onTimelineEnd(nullptr);
    }
    std::ranges::for_each(items(), &Node::stopAllActions);
    finish(stake().betPerLine * m_round.totalScore());
}
