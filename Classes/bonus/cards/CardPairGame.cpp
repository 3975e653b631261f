/*
 * Deals a board of cards and lets the player turn them until two match, which wins or leads to the
 * next level. Each turned card reports to `getCoinType`, where the round judges it: without a pair
 * the board is unlocked, otherwise it stays locked while timers show the pair and then end the
 * game or replace the board. The family runs this flow and asks the game for its cards, their
 * heights and the prize. One game pays by the total bet, the other by the bet per line.
 */
#include "bonus/cards/CardPairGame.h"

#include "bonus/BonusEffects.h"
#include "bonus/cards/PairCard.h"
#include "bonus/rules/CardPairBoards.h"
#include "util/BaseUtil.h"

namespace {

constexpr float kPairShownSeconds = 1;
constexpr float kFadeSeconds = 2.0f / 3;
// Counted from the start of the fade, like `kFadeSeconds`, and has to stay the longer of the two:
// the old board must be cleared before the new cards are placed on it.
constexpr float kNextLevelDelay = 1;
constexpr float kEndDelay = 2;

} // namespace

CardPairGame::CardPairGame(const Row& row) : BonusGameFrame(row.frame), m_row(row), m_round(row.rules) {}

void CardPairGame::bind(engine::LayoutBinder& layout) {
    BonusGameFrame::bind(layout);
    layout.member("position_layer", m_cardLayer);
}

// The markers share the layer with the cards. Their positions are read first, then they are
// removed so that only cards remain there.
bool CardPairGame::setUp() {
    m_columnSlots = markersOf(m_cardLayer, CardPairRules::kColumns);
    if (m_columnSlots.empty()) {
        return false;
    }
    m_cardLayer->removeAllChildren();
    return addCoin();
}

void CardPairGame::observeItems() {
    observe(PairCard::kTurned, &CardPairGame::getCoinType);
}

// Fills the board row by row: with four columns, index 6 would be row 1, column 2. Returns false
// at the first card that cannot be made or placed, which fails the setup on the first level and
// abandons the game on a later one.
bool CardPairGame::addCoin() {
    const std::vector<int> types = m_round.randomZerodTypeID();
    for (int index = 0; index < std::ssize(types); ++index) {
        PairCard* card = makeCard(types[index], index / CardPairRules::kColumns);
        const engine::Vec2 base = m_columnSlots[index % CardPairRules::kColumns];
        // The null check has to come before `place`, whose arguments already read the card's y.
        if (!card || !place(card, *m_cardLayer, {base.x, base.y + card->y()}, kZItem)) {
            return false;
        }
        card->setTag(kCardTag + index);
    }
    setCanTouch(true);
    return true;
}

// Times run from the second card's report. With a `pairDelay` of 1 the pair shows after 1 s, and
// the fade starts after 2 s or the game ends after 2 s. The end does not add the delay, so a delay
// of 2 or more would leave no time to see the winning pair.
void CardPairGame::getCoinType(const engine::Payload& payload) {
    const CardPairRound::Turn turn = m_round.turn(payload.asInt());
    if (turn == CardPairRound::Turn::NoPair) {
        setCanTouch(true);
        return;
    }
    if (m_row.pairDelay > 0) {
        scheduleOnce(&CardPairGame::zerodWin, m_row.pairDelay);
    } else {
        zerodWin();
    }
    if (turn == CardPairRound::Turn::Won) {
        // The win is certain now but is paid only after `kEndDelay`, so it is kept at once in case
        // the game is left in between.
        keepWinSoFar(prizeOf(m_round.turnedType()));
        scheduleOnce(&CardPairGame::gameOver, kEndDelay);
    } else {
        scheduleOnce(&CardPairGame::zerodFadeOut, m_row.pairDelay + kPairShownSeconds);
    }
}

// Both conditions are needed: other turned cards did not match, and a card of the winning type may
// still be face down.
void CardPairGame::zerodWin() {
    for (PairCard* card : items<PairCard>()) {
        if (card->isTurned() && card->zerodType() == m_round.turnedType()) {
            card->playTimeline("over");
        }
    }
}

void CardPairGame::zerodFadeOut() {
    std::ranges::for_each(items<PairCard>(), &PairCard::runFadeOut);
    after(kFadeSeconds, [this] { clearBoard(); });
    after(kNextLevelDelay, [this] {
        if (!addCoin()) {
            abandon();
        }
    });
}

void CardPairGame::gameOver() {
    showWin(m_round.turnedType());
    finish(prizeOf(m_round.turnedType()));
    bonus::playSound(bonus::kLastWinSound);
}

const CardPairGame::Row EuropeBonusGame::kRow{
    .frame = {{"EuropeBonusGame", "EuropeBonusGame"}, "sound_bonus_eurepo_bgm.mp3"},
    .rules = CardPairBoards::kEurope,
    .card = {"europe_zerod", "EuropeZerod"},
};

void EuropeBonusGame::bind(engine::LayoutBinder& layout) {
    CardPairGame::bind(layout);
    m_panel.bind(layout);
}

// Keeps the board four `getSpriteHeight()` high whatever the number of rows. Three rows are at
// full size and 4/3 of that height apart; four rows are at 3/4 size and one height apart.
PairCard* EuropeBonusGame::makeCard(int type, int row) {
    constexpr float kRowsAtFullSize = 3;
    constexpr float kBoardHeightInCards = 4;
    auto* card = kRow.card.load<EuropeZerod>(type);
    if (card) {
        const auto rows = static_cast<float>(round().rows());
        card->setScale(kRowsAtFullSize / rows);
        card->setY(static_cast<float>(row) * card->getSpriteHeight() * kBoardHeightInCards / rows);
    }
    return card;
}

// The panel multiplies type and total bet itself, so it has to use the same factors as `prizeOf`
// to show what is paid.
void EuropeBonusGame::showWin(int type) {
    m_panel.showResult(type, stake().totalBet());
}

std::int64_t EuropeBonusGame::prizeOf(int type) const {
    return stake().totalBet() * type;
}

// The cards use the same root class name as the Europe game's. That works because `load` registers
// its own card type just before each read.
const CardPairGame::Row BonusPharaohGame::kRow{
    .frame = {{"PharaohBonusGame", "PharaohBonusGame"},
              "pharaoh_bonus_music.mp3",
              BonusFrameRow::Close::Notification},
    .rules = CardPairBoards::kPharaoh,
    .card = {"europe_zerod", "PharaohZerod"},
    .pairDelay = 1,
};

void BonusPharaohGame::bind(engine::LayoutBinder& layout) {
    CardPairGame::bind(layout);
    layout.member("spr_bg", m_background);
}

// On a narrow screen the cards shrink less than the background: an aspect scale of 0.8 gives them
// 0.9.
void BonusPharaohGame::onNodeLoaded() {
    constexpr float kCardsShrinkLessBy = 0.1f;
    fitNarrowScreen(m_background);
    if (const float scale = BaseUtil::aspectScale(); m_cardLayer && scale < 1) {
        m_cardLayer->setScale(scale + kCardsShrinkLessBy);
    }
}

// Spreads the rows over the visible height less a margin at both ends. At a height of 1000 with
// five rows the pitch is 900 / 5 = 180, so row 0 lies at 50 and row 2 at 410. Levels after the
// first use smaller cards.
PairCard* BonusPharaohGame::makeCard(int type, int row) {
    constexpr float kLaterLevelScale = 0.6f;
    constexpr float kMargin = 50;
    auto* card = kRow.card.load<PharaohZerod>(type, round().levelIndex());
    if (card) {
        if (round().levelIndex() > 0) {
            card->setScale(kLaterLevelScale);
        }
        const float pitch = (engine::visibleSize().height - 2 * kMargin) / static_cast<float>(round().rows());
        card->setY(pitch * static_cast<float>(row) + kMargin);
    }
    return card;
}

std::int64_t BonusPharaohGame::prizeOf(int type) const {
    return stake().betPerLine * type;
}
