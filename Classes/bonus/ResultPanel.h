#pragma once

#include "engine/layout/Layout.h"
#include "engine/scene/Label.h"

namespace bonus {

/// With a "," every three digits, and without. A label that a faulty layout left null is skipped.
void showGrouped(engine::Label* label, std::int64_t amount);
void showPlain(engine::Label* label, std::int64_t amount);

/// The scales of a label that holds an amount of seven, eight, and nine or more digits.
struct AmountScales {
    float millions = 0.9f;
    float tensOfMillions = 0.8f;
    float hundredsOfMillions = tensOfMillions;

    /// A smaller amount leaves the label as it is.
    void apply(engine::Node* label, std::int64_t amount) const;
};

} // namespace bonus

/// The sum that many bonus games spell out: prize × bet = total, and the coins that the player gets.
struct ResultPanel {
    /// Binds "win_num", "bet_num" and "total_num", each with the suffix, and "get_coin".
    void bind(engine::LayoutBinder& layout, std::string_view suffix = {});

    void showBet(std::int64_t bet, const bonus::AmountScales& scales = {});
    void showPrize(std::int64_t prize, std::int64_t bet);
    /// All four labels, at the end of a game.
    void showResult(std::int64_t prize, std::int64_t bet);

    engine::RefPtr<engine::Label> winNum;
    engine::RefPtr<engine::Label> betNum;
    engine::RefPtr<engine::Label> totalNum;
    engine::RefPtr<engine::Label> getCoin;
};
