/*
 * Formats amounts into labels, shrinks labels for long amounts, and fills the sum that a bonus
 * game spells out. `showResult` builds on `showBet` and `showPrize`, so the total and the coins
 * come from the same product.
 */
#include "bonus/ResultPanel.h"

#include "dialogs/NodeSetters.h"
#include "state/AmountText.h"

namespace bonus {

void showGrouped(engine::Label* label, std::int64_t amount) {
    setLabel(label, AmountText::changeNumToString(amount));
}

void showPlain(engine::Label* label, std::int64_t amount) {
    setLabel(label, AmountText::changeNumberToString(amount));
}

// The largest bound is tested first: 25,000,000 fails the hundred million test and gets
// `tensOfMillions`. Below a million no scale is set, so a label that was shrunk earlier stays
// shrunk.
void AmountScales::apply(engine::Node* label, std::int64_t amount) const {
    constexpr std::int64_t kMillion = 1'000'000;
    if (label && amount >= kMillion) {
        label->setScale(amount >= 100 * kMillion  ? hundredsOfMillions
                        : amount >= 10 * kMillion ? tensOfMillions
                                                  : millions);
    }
}

} // namespace bonus

void ResultPanel::bind(engine::LayoutBinder& layout, std::string_view suffix) {
    layout.member(fmt::format("win_num{}", suffix), winNum);
    layout.member(fmt::format("bet_num{}", suffix), betNum);
    layout.member(fmt::format("total_num{}", suffix), totalNum);
    layout.member("get_coin", getCoin);
}

void ResultPanel::showBet(std::int64_t bet, const bonus::AmountScales& scales) {
    bonus::showGrouped(betNum, bet);
    scales.apply(betNum, bet);
}

// A prize of 5 at a bet of 200 shows "5" and "1,000".
void ResultPanel::showPrize(std::int64_t prize, std::int64_t bet) {
    bonus::showGrouped(winNum, prize);
    bonus::showGrouped(totalNum, prize * bet);
}

void ResultPanel::showResult(std::int64_t prize, std::int64_t bet) {
    showBet(bet);
    showPrize(prize, bet);
    bonus::showGrouped(getCoin, prize * bet);
}
