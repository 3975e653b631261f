#pragma once

#include <cstdint>

/// The bet of the spin that won a bonus game, which every prize is a multiple of.
struct BonusStake {
    /// How a game takes the bet on a line from the spin's bet.
    enum class LineBet {
        Listed,     ///< The entry of the bet list, also on a gem machine.
        SharesGems, ///< On a gem machine, the total bet shared among the table's lines.
    };

    /// The bet of the spin in play.
    static BonusStake ofSpin(LineBet lineBet = LineBet::Listed);

    std::int64_t betPerLine = 0;
    int lines = 0;

    std::int64_t totalBet() const { return betPerLine * lines; }
};
