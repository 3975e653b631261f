/*
 * Runs a pick of one fish per row, with the values and the total kept by m_round. onPicked locks
 * the row, takes the value and times the shade, the next row or the end. Messages from the fish
 * then update the labels and reveal the rest of the row, so what the player sees follows the fish
 * and not the pick. Two locks work together: setCanTurn on a row's fish and setCanTouch on the
 * game.
 */
#include "bonus/covers/BonusFishGame.h"

#include "bonus/covers/BonusFishNode.h"
#include "bonus/rules/CoverBoards.h"
#include "dialogs/CustomerLayer.h"

namespace {

const BonusFrameRow kFrame{{"bonus_fish_game", "BonusFishGame"}, "sound_fish_bgm2.mp3"};
constexpr int kPerRow = CoverRules::kCovers;

// Seconds from a pick.
constexpr float kShadeDelay = 2;
// Both times count from the pick, and onPicked starts just one of them: the next row or the end.
constexpr float kNextRowDelay = 3.5f;
constexpr float kEndDelay = 4;
// From the moment that the picked fish has shown its value.
constexpr float kUnlockDelay = 2;

} // namespace

engine::Scene* BonusFishGame::scene() {
    return sceneWith(kFrame.layout.load<BonusFishGame>());
}

BonusFishGame::BonusFishGame() : BonusGameFrame(kFrame), m_round(CoverBoards::kFish) {}

void BonusFishGame::bind(engine::LayoutBinder& layout) {
    BonusGameFrame::bind(layout);
    layout.member("fish_parent_node", m_fishParent);
    layout.member("m_menu", m_menu);
    layout.member("node_over", m_particle);
    m_panel.bind(layout, "_1");
}

bool BonusFishGame::setUp() {
    // The positions are copied out first, because the markers are removed below to make way for
    // the fish.
    const std::vector<engine::Vec2> slots = markersOf(m_fishParent, CoverRules::kRows * kPerRow);
    if (slots.empty()) {
        return false;
    }
    m_fishParent->removeAllChildren();
    for (int index = 0; index < CoverRules::kRows * kPerRow; ++index) {
        // The list runs row by row: with 5 to a row, index 7 would be row 1, place 2.
        const int row = index / kPerRow;
        BonusFishNode* fish = BonusFishNode::create(row, m_round.value(row, index % kPerRow), stake().lines);
        if (!place(fish, *m_fishParent, slots[index], kZItem)) {
            return false;
        }
        // Only the first row can be picked at the start; onPicked unlocks the others in turn.
        fish->setCanTurn(row == 0);
        fish->playIdleAction();
    }
    updateLableNum();
    return true;
}

void BonusFishGame::takeTouches() {
    // The layer takes its priority before the menu does, so the order of these calls sets the
    // order in which they get touches.
    CustomerLayer::giveNextPriority(this);
    setTouchEnabled(true);
    CustomerLayer::giveNextPriority(m_menu);
}

void BonusFishGame::observeItems() {
    observe(BonusFishNode::kUpdateLabels, &BonusFishGame::updateLableNum);
    observe(BonusFishNode::kShowOthers, &BonusFishGame::showOtherFish);
}

bool BonusFishGame::onTouchBegan(const engine::Touch& touch) {
    BonusGameFrame::onTouchBegan(touch);
    // Claims the touch whatever the base class returned, which is why gameOver has to switch
    // touches off for the popup.
    return true;
}

void BonusFishGame::enableRow(int row, bool enabled) {
    for (int place = 0; place < kPerRow; ++place) {
        itemAt(row * kPerRow + place).setCanTurn(enabled);
    }
}

void BonusFishGame::onPicked(int index) {
    // One name per row, so a fifth row would need another entry.
    constexpr std::array kShades{"shadeOne", "shadeTwo", "shadeThr", "shadeFou"};
    const int row = index / kPerRow;
    // Locked before anything else, so a row gives one pick.
    enableRow(row, false);
    const int value = m_round.pick(index % kPerRow);
    // The win is kept at the pick, ahead of the labels, which wait for the fish's message.
    keepWinSoFar(stake().totalBet() * m_round.totalBets());
    if (value != CoverRules::kFail) {
        after(kShadeDelay, [this, shade = kShades[row]] { playTimeline(shade); });
    }
    if (m_round.isOver()) {
        scheduleOnce(&BonusFishGame::gameOver, kEndDelay);
    } else {
        after(kNextRowDelay, [=, this] { enableRow(row + 1, true); });
    }
}

void BonusFishGame::showOtherFish() {
    // The row of the latest pick: after two picks it is 1. Before the first it is -1, and the loop
    // does not run.
    const int row = m_round.pickCount() - 1;
    for (int place = 0; row >= 0 && place < kPerRow; ++place) {
        itemAt<BonusFishNode>(row * kPerRow + place).playCatchFishAction();
    }
    // This frees the game's touches, but the next row stays closed until its own timer has run.
    scheduleOnce("unlock", kUnlockDelay, [this] { setCanTouch(true); });
}

void BonusFishGame::updateLableNum() {
    bonus::showGrouped(m_panel.betNum, stake().betPerLine);
    // The prize counts line bets: 20 lines and 3 total bets won give 60.
    m_panel.showPrize(std::int64_t{stake().lines} * m_round.totalBets(), stake().betPerLine);
}

void BonusFishGame::gameOver() {
    // A total bet of 1000 with 3 total bets won pays 3000.
    const std::int64_t win = stake().totalBet() * m_round.totalBets();
    bonus::showGrouped(m_panel.getCoin, win);
    // Its priority is ahead of the result popup's buttons.
    setTouchEnabled(false);
    finish(win);
}
