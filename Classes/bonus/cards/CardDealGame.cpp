/*
 * Deals cards, adds up those the player turns and pays the sum times the bet per line. A touch
 * locks the board, the turned card reports to `getCoinType`, and an ordinary card unlocks it
 * again. A next-deal card has the cards turned back, gathered on the pile, cleared and dealt anew.
 * The fail card ends the game or sends the cards the same way to make room for the multiplier
 * pick; `m_stage` tells the shared steps which of the two follows. Each step starts the next from
 * an action or a timer, and the board stays locked meanwhile.
 */
#include "bonus/cards/CardDealGame.h"

#include "bonus/BonusEffects.h"
#include "engine/actions/Actions.h"
#include "util/Draw.h"

namespace {

/// Later deals are stacked on this slot, and the cards are gathered on it.
constexpr int kPileSlot = 4;
constexpr int kLastSlot = CardDealRules::kCards - 1;

constexpr int kShuffleSwings = 3;
constexpr float kShuffleSeconds = 0.2f;
constexpr float kDealSeconds = 0.8f;
constexpr float kTurnBackSeconds = 0.5f;
constexpr float kEndDelay = 1;

} // namespace

// The round can read `stake()` here because the frame, as the base class, is constructed first.
// The row is held by reference and has to outlive the game.
CardDealGame::CardDealGame(const Row& row)
    : BonusGameFrame(row.frame), m_row(row), m_round(row.rules, stake().lines) {}

void CardDealGame::bind(engine::LayoutBinder& layout) {
    BonusGameFrame::bind(layout);
    layout.member("coin_parent", m_cardLayer);
    layout.member(m_row.winMember, m_winLabel);
    if (m_row.ending != Ending::AtTheFailCard) {
        layout.member("multi_parent", m_multiLayer);
    }
    if (m_row.showsSumAndBet) {
        layout.member("number", m_sumLabel);
        layout.member("bet", m_betLabel);
    }
}

// Fails when a marker layer has too few children, as the deals and shuffles index the slots
// without a check. The multiplier slots are checked now too, before the player can win anything.
bool CardDealGame::setUp() {
    showSum();
    bonus::showGrouped(m_betLabel, stake().betPerLine);
    if (m_row.ending != Ending::AtTheFailCard) {
        m_multiSlots = markersOf(m_multiLayer, CardDealRules::kMultipliers.size());
        if (m_multiSlots.empty()) {
            return false;
        }
    }
    m_cardSlots = markersOf(m_cardLayer, CardDealRules::kCards);
    if (m_cardSlots.empty()) {
        return false;
    }
    addCoin();
    return true;
}

void CardDealGame::observeItems() {
    observe(DealCard::kTurned, &CardDealGame::getCoinType);
}

// The first deal lies on its slots at once, and the board starts unlocked, so it needs no
// `dealOver`. Later deals begin stacked on the pile and become playable only when the last card
// has landed.
void CardDealGame::addCoin() {
    const bool isFirstDeal = m_round.dealIndex() == 0;
    int slot = 0;
    for (const int type : m_round.randomCardID()) {
        DealCard* card = DealCard::create(m_row.card, type, m_row.rules.values[type]);
        if (place(card, *m_cardLayer, m_cardSlots[isFirstDeal ? slot : kPileSlot], kZItem)) {
            card->setTag(kDealCardTag + slot);
        }
        ++slot;
    }
    if (!isFirstDeal) {
        shuffleCard();
    }
}

engine::Action CardDealGame::moveToSlot(int slot, float seconds) const {
    return act::sequence(act::call([] { DealCard::playCardSound(); }),
                         act::moveTo(seconds, m_cardSlots[slot]));
}

// Two cards swing out of the pile to the slots on either side of it and back. Both take 3 × 2 ×
// 0.2 s = 1.2 s, so one callback is enough to start the deal with both back on the pile.
void CardDealGame::shuffleCard() {
    const auto swingTo = [this](int slot) {
        return act::repeat(
            act::sequence(moveToSlot(slot, kShuffleSeconds), moveToSlot(kPileSlot, kShuffleSeconds)),
            kShuffleSwings);
    };
    itemAt(kLastSlot).run(swingTo(kPileSlot - 1));
    itemAt(kPileSlot).run(act::sequence(swingTo(kPileSlot + 1), act::call(this, &CardDealGame::dealCard)));
}

// Sends the cards out one `pace` apart. At 0.8 the first four start at 0, 0.8, 1.6 and 2.4 s, and
// the last at 3.2 s, landing at 4 s. The card of the pile slot is not moved, as it already lies in
// its place.
void CardDealGame::dealCard() {
    for (int slot = 0; slot < kPileSlot; ++slot) {
        itemAt(slot).run(act::after(static_cast<float>(slot) * m_row.pace, moveToSlot(slot, kDealSeconds)));
    }
    // The last card starts latest and all moves take equally long, so its landing is the end of
    // the deal and may unlock the board.
    itemAt(kLastSlot).run(act::sequence(act::delay(kPileSlot * m_row.pace),
                                        moveToSlot(kLastSlot, kDealSeconds),
                                        act::call(this, &CardDealGame::dealOver)));
}

void CardDealGame::dealOver() {
    setCanTouch(true);
}

// The payload is a card type during the deals and a multiplier during the pick. Once the stage is
// `Finished`, reports are ignored.
void CardDealGame::getCoinType(const engine::Payload& payload) {
    if (m_stage == Stage::Deals) {
        countCard(payload.asInt());
    } else if (m_stage == Stage::Multiplier) {
        applyMultiplier(payload.asInt());
    }
}

// Only an ordinary card unlocks the board here. After a next-deal or fail card it stays locked, so
// no second card can be turned while the timers and moves run.
void CardDealGame::countCard(int cardType) {
    m_round.turn(cardType);
    showSum();
    if (cardType == CardDealRules::kNextDeal) {
        turnBackAndGather();
    } else if (cardType == CardDealRules::kFail) {
        bonus::playSound(m_row.failSound);
        scheduleOnce(m_row.ending == Ending::AtTheFailCard ? &CardDealGame::delayTimeFunctio
                                                           : &CardDealGame::goToMultiCardGame,
                     kEndDelay);
    } else {
        setCanTouch(true);
    }
}

// Keeps the win as well as showing it, so it has to follow each change of the sum. At 100 per line
// a sum of 12 keeps 1,200 coins, and the labels read "12" and "1200". Games without a sum label
// leave it null, which is skipped.
void CardDealGame::showSum() {
    keepWinSoFar(stake().betPerLine * m_round.cardSum());
    bonus::showGrouped(m_sumLabel, m_round.cardSum());
    bonus::showPlain(m_winLabel, stake().betPerLine * m_round.cardSum());
}

// `openCard` flips a card either way, so closed cards must be left out or they would show their
// faces. The gathering waits half a second for the flips.
void CardDealGame::turnBackAndGather() {
    for (DealCard* card : items<DealCard>()) {
        if (card->isOpen()) {
            card->openCard();
        }
    }
    scheduleOnce(&CardDealGame::cardMove, kTurnBackSeconds);
}

void CardDealGame::cardMove() {
    for (int slot = 0; slot < kLastSlot; ++slot) {
        itemAt(slot).run(moveToSlot(kPileSlot, m_row.pace));
    }
    // All cards move for the same time, so the last one alone reports that the pile is complete.
    itemAt(kLastSlot).run(
        act::sequence(moveToSlot(kPileSlot, m_row.pace), act::call(this, &CardDealGame::cardRemove)));
}

// The board is emptied before new cards come, because `itemAt` expects a card's index on the board
// to be its slot.
void CardDealGame::cardRemove() {
    clearBoard();
    if (m_stage == Stage::Deals) {
        addCoin();
    } else {
        bonus::playThen(*this, "level2", [this] { addMultiGameCard(); });
    }
}

// The stage changes first, since `cardRemove` reads it at the end of the gathering to choose
// between another deal and the multipliers.
void CardDealGame::goToMultiCardGame() {
    m_stage = Stage::Multiplier;
    turnBackAndGather();
}

void CardDealGame::addMultiGameCard() {
    // Each slot takes one of the multipliers left, drawn below their count: x2, x3 and x5 in a random order.
    const std::vector<int> multipliers(CardDealRules::kMultipliers.begin(),
                                       CardDealRules::kMultipliers.end());
    int slot = 0;
    for (const int multiple : Draw::sample(multipliers, static_cast<int>(multipliers.size()))) {
        DealCard* card = DealCard::createGameTwo(m_row.card, multiple);
        if (place(card, *m_multiLayer, m_multiSlots[slot], kZItem)) {
            card->setTag(kMultiplierCardTag + slot);
        }
        ++slot;
    }
    // Unlocks the board for a single pick: nothing unlocks it again after that.
    dealOver();
}

// Moving to `Finished` first means that a report from a card turned over below cannot multiply the
// sum again. The other cards are shown only for `MultiplierPickShowingAll`.
void CardDealGame::applyMultiplier(int multiple) {
    m_stage = Stage::Finished;
    m_round.multiply(multiple);
    showSum();
    for (DealCard* card : items<DealCard>()) {
        if (m_row.ending == Ending::MultiplierPickShowingAll && !card->isOpen()) {
            card->openCard();
        }
    }
    scheduleOnce(&CardDealGame::delayTimeFunctio, kEndDelay);
}

void CardDealGame::delayTimeFunctio() {
    finish(stake().betPerLine * m_round.cardSum());
}
