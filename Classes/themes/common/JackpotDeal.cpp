#include "themes/common/JackpotDeal.h"

#include "state/DataCenter.h"
#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "util/Draw.h"

#include <algorithm>

namespace {

constexpr int kToWin = 3;
constexpr int kFewestPicks = 5;
constexpr int kPickCountWeights[] = {20, 30, 20, 20, 10};
constexpr JACKPOT_TYPE kTiers[] = {JACKPOT_MINI, JACKPOT_MINOR, JACKPOT_MAJOR, JACKPOT_GRAND};

/// Fills the board up to `size` with tiers other than `won`, none of which it may hold more than `most`
/// times: each tier is drawn from the low two bits of a draw, again until it is one of those.
void addOtherTiers(std::vector<JACKPOT_TYPE>& board, JACKPOT_TYPE won, int size, int most) {
    const auto open = [&](JACKPOT_TYPE tier) {
        return tier != won && std::ranges::count(board, tier) < most;
    };
    while (std::ssize(board) < size && std::ranges::any_of(kTiers, open)) {
        auto tier = static_cast<JACKPOT_TYPE>(Draw::raw() & 3U);
        for (int tries = 1; !open(tier) && tries < Draw::kMaxRedraws; ++tries) {
            tier = static_cast<JACKPOT_TYPE>(Draw::raw() & 3U);
        }
        if (!open(tier)) {
            // Past the bound the lowest open tier is taken, so that no run of draws holds the deal up.
            tier = *std::ranges::find_if(kTiers, open);
        }
        board.push_back(tier);
    }
}

} // namespace

JACKPOT_TYPE JackpotDeal::drawTier() {
    const int drawn =
        DataCenter::getRandomProb(CsvUtil::sharedCsvUtil()->getCsvLevelData()->vecJackpotRaseProb);
    if (int& owed = DataCenter::SharedDataCenter()->bonus.forcedMajorJackpotCount; owed > 0) {
        --owed;
        return JACKPOT_MAJOR;
    }
    return std::min(JACKPOT_TYPE{drawn}, JACKPOT_GRAND);
}

JackpotDeal JackpotDeal::deal(JACKPOT_TYPE tier, int picks) {
    std::vector<JACKPOT_TYPE> board(kToWin - 1, tier);
    addOtherTiers(board, tier, picks - 1, kToWin - 1);
    Draw::shuffle(board);
    board.push_back(tier);
    addOtherTiers(board, tier, kItems, kToWin);

    const auto lastPick = board.begin() + picks;
    return {tier, {board.begin(), lastPick}, {lastPick, board.end()}};
}

int JackpotDeal::drawPickCount() {
    return kFewestPicks + Draw::weighted(kPickCountWeights);
}

JackpotDeal JackpotDeal::drawTreeGame() {
    const JACKPOT_TYPE tier = drawTier();
    return deal(tier, drawPickCount());
}
