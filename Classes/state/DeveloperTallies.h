#pragma once

// The storage behind `DeveloperCounters`, kept out of its header.

#include "state/DeveloperCounters.h"

#include <array>

/// How often something happened, and what it paid.
struct WinTally {
    std::int64_t sum = 0;
    std::int64_t count = 0;

    void add(std::int64_t win) {
        sum += win;
        ++count;
    }
};

/// A feature's rounds with one number of big wilds, or of bonus symbols.
struct FeatureTally {
    double coins = 0;
    int times = 0;
    int timesWithoutWin = 0;
};

/// By the number of symbols, from one to six.
template <class Tally>
using BySymbolCount = std::array<Tally, 6>;

/// How often each value came up.
using Histogram = std::map<int, int>;

/// The upper ends of the buckets of win over bet.
inline constexpr auto kWinRatioLimits = [] {
    std::array<float, 74> limits{};
    int tenths = 0;
    for (float& limit : limits) {
        limit = static_cast<float>(tenths) / 10;
        tenths += tenths < 10 ? 1 : tenths < 100 ? 5 : tenths < 500 ? 10 : 100;
    }
    return limits;
}();
static_assert(kWinRatioLimits.back() == 100);

/// What `clearAllTestData` clears.
struct RunTallies {
    std::int64_t totalWin = 0;
    std::int64_t bonusScore = 0;
    std::int64_t grandCoins = 0;
    int grandCount = 0;
    int respinActions = 0;
    int freeSpinActions = 0;
    int freeSpins = 0;
    int freeSpinsWithoutWin = 0;
    int bonusGames = 0;
    int probCalculations = 0;
    int megaWins = 0;
    int bigWins = 0;
    int normalWins = 0;
    int fiveOfKindWins = 0;

    int allBigSymbolFreeSpins = 0;
    int progressSteps = 0;
    int symbolsRaised = 0;
    int crossControls = 0;
    int allSymbolMoves = 0;
    int bigSymbols = 0;
    int scoringBigSymbols = 0;
    BySymbolCount<int> bonusesByBigWilds{};
    BySymbolCount<FeatureTally> bigWildFeature{};
    BySymbolCount<FeatureTally> specialBonus{};
    BySymbolCount<WinTally> baseBonusWins{};
    BySymbolCount<WinTally> freeSpinBonusWins{};
    std::array<std::int64_t, 5> goldWealthHits{};
    WinTally rovizWins;
    WinTally phoenixWins;

    std::int64_t rewardSpinWin = 0;
    std::int64_t rewardPlayWin = 0;
    int rewardPlays = 0;
    float rewardPlayRates = 0;
    float freeSpinWinRates = 0;
    WinTally respinWins;
    WinTally freeSpinWins;
    std::int64_t baseGameWin = 0;
    bool freeSpinsAwaitWin = false;
    /// The last bucket is for all above the limits.
    std::array<int, kWinRatioLimits.size() + 1> winRatios{};

    Histogram drops;
    Histogram progressFreeSpins;
    Histogram freeSpinWilds;
    Histogram multiplierWilds;
    Histogram multipliers;
    Histogram wildMultiples;
    Histogram rotaryResults;
    Histogram jackpots;
    Histogram orchardWilds;
    std::map<std::string, int> templateMatrices;
    DeveloperCounters::Statistics statistics;
};

/// What outlasts it.
struct LastingTallies {
    int normalWilds = 0;
    std::array<int, 9> winMultiples{};
    std::int64_t electionWins = 0;
    std::int64_t electionChoices = 0;
    WinTally choiceCoins;
    WinTally choiceFreeSpins;
    WinTally bonusAddWildWins;
    std::array<int, 5> bigWildReels{};
    std::vector<std::int64_t> probData;
};

/// The chosen step of the bet ladder times the machine's lines.
std::int64_t listedBetOnAllLines();
