/*
 * Runs a game in which touched coins reveal levels until one level has enough finds. setUp writes
 * the prizes and places the coins; a turned coin's message then reaches getCoinType, which fills a
 * slot and either allows the next touch or ends the round. After a delay gameOver shows the
 * winning level and finishes with the win.
 */
#include "bonus/coins/CoinLevelGame.h"

#include "bonus/BonusEffects.h"
#include "engine/render/FrameCache.h"
#include "engine/scene/Sprite.h"

namespace {

constexpr int kCoins = 15;
// Room for the finds that each level needs to win.
constexpr int kSlots = CoinLevelRound::kLevels * CoinLevelRound::kFindsToWin;

} // namespace

void CoinLevelGame::bind(engine::LayoutBinder& layout) {
    BonusGameFrame::bind(layout);
    layout.member("ccb_layer", m_coinLayer);
    layout.member("level_layer", m_slotLayer);
    layout.members("lable_leve{}", m_multiplierLabels, 1);
    if (m_row.showsWinningLevel) {
        layout.member("level", m_levelPicture);
    }
    if (m_row.hasResultPanel) {
        m_panel.bind(layout);
    }
}

bool CoinLevelGame::setUp() {
    if (m_row.sheet) {
        engine::FrameCache::get().addSheet(m_row.sheet);
    }
    for (int level = 1; level <= CoinLevelRound::kLevels; ++level) {
        bonus::showGrouped(m_multiplierLabels[level - 1], prizeOf(level));
    }
    if (m_row.hasResultPanel) {
        // The line bet is known from the start; the prize and the win stay hidden until the game ends.
        m_panel.showBet(stake().betPerLine);
    }
    // The coins are placed only if the slot markers were found, as && stops at the first failure.
    return !markersOf(m_slotLayer, kSlots).empty() && addCoin();
}

bool CoinLevelGame::addCoin() {
    const std::vector<engine::Vec2> positions = markersOf(m_coinLayer, kCoins);
    for (int index = 0; index < kCoins; ++index) {
        auto* coin = m_row.coin.layout.load<LevelCoin>(&m_row.coin);
        // The test for empty comes before the indexing. A list that is not empty must hold at
        // least kCoins points.
        if (positions.empty() || !place(coin, *m_coinLayer, positions[index], kZItem)) {
            return false;
        }
        coin->runactinRotate();
        if (m_row.fitsNarrowScreen) {
            fitNarrowScreen(coin);
        }
    }
    return true;
}

void CoinLevelGame::observeItems() {
    observe(LevelCoin::kTurned, &CoinLevelGame::getCoinType);
}

std::int64_t CoinLevelGame::prizeOf(int level) const {
    // Widened before the multiplication, so the product is computed in 64 bits. The result counts
    // line bets: multiplier 10 on 20 lines gives 200.
    return std::int64_t{m_row.multipliers[level - 1]} * stake().lines;
}

void CoinLevelGame::getCoinType(const engine::Payload& payload) {
    const int level = payload.asInt();
    // find both records the level and returns the slot to fill, so it must run once per message
    // and before isOver is asked.
    bonus::showPicture(m_slotLayer->childAt<engine::Sprite>(m_round.find(level)),
                       m_row.coin.pictureOf(level));
    if (!m_round.isOver()) {
        setCanTouch(true);
        return;
    }
    // Kept before the end delay, so the win is on record before gameOver runs. A prize of 200 at
    // 50 per line is 10000.
    keepWinSoFar(stake().betPerLine * prizeOf(level));
    for (LevelCoin* coin : items<LevelCoin>()) {
        // Coins that were not turned have level 0, so they stop spinning along with the losing
        // ones.
        if (coin->level() == level) {
            coin->playTimeline("over");
        } else {
            coin->stopAllActions();
        }
    }
    bonus::playSound(m_row.thirdFindSound);
    scheduleOnce(&CoinLevelGame::gameOver, m_row.endDelay);
}

void CoinLevelGame::gameOver() {
    const int level = m_round.currentLevel();
    bonus::showPicture(m_levelPicture, m_row.coin.pictureOf(level));
    m_panel.showResult(prizeOf(level), stake().betPerLine);
    finish(stake().betPerLine * prizeOf(level));
    bonus::playSound(m_row.resultSound);
}
