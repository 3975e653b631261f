/*
 * Looks a place up in a single table of brackets and derives from the row found its reward, its
 * label and where its bracket starts. The lookups go through `bracketOf`, whose null result each
 * caller turns into its own answer for a place without a prize.
 */
#include "tournaments/PrizeList.h"

namespace {

struct Bracket {
    int first;
    int last;
    float share;

    std::int64_t prize(std::int64_t pool) const {
        // The cast cuts the fraction off rather than rounding it.
        return static_cast<std::int64_t>(static_cast<float>(pool) * share);
    }
};

// A share goes to each place of its row: 0.36 + 0.18 + 0.09 + 2 * 0.05 + 5 * 0.02 + 15 * 0.008 +
// 25 * 0.002 comes to 1, the whole pool.
constexpr std::array<Bracket, PrizeList::kBrackets> kTable{{{1, 1, 0.36f},
                                                            {2, 2, 0.18f},
                                                            {3, 3, 0.09f},
                                                            {4, 5, 0.05f},
                                                            {6, 10, 0.02f},
                                                            {11, 25, 0.008f},
                                                            {26, 50, 0.002f}}};

const Bracket* bracketOf(int place) {
    const auto found = std::ranges::find_if(
        kTable, [place](const Bracket& bracket) { return place >= bracket.first && place <= bracket.last; });
    return found == kTable.end() ? nullptr : &*found;
}

} // namespace

PrizeList::Amounts PrizeList::getPrizeList(std::int64_t pool) {
    Amounts amounts{};
    std::ranges::transform(kTable, amounts.begin(), [pool](const Bracket& row) { return row.prize(pool); });
    return amounts;
}

std::int64_t PrizeList::getReward(std::int64_t pool, int place) {
    const Bracket* bracket = bracketOf(place);
    return bracket ? bracket->prize(pool) : 0;
}

std::string PrizeList::getPrizeListName(int place) {
    const Bracket* bracket = bracketOf(place);
    if (!bracket) {
        return "0";
    }
    return bracket->first == bracket->last ? std::to_string(place)
                                           : fmt::format("{} - {}", bracket->first, bracket->last);
}

int PrizeList::bracketStart(int place) {
    // Place 7 is looked up as 8, found in 6 to 10, and gives 5; place 50 is looked up as 51, which
    // no row holds.
    const Bracket* bracket = bracketOf(place + 1);
    return bracket ? bracket->first - 1 : kPaidPlaces;
}
