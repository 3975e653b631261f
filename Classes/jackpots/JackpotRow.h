#pragma once

#include <array>
#include <string_view>
#include <utility>
#include <vector>

/// A tier's span, in multiples of the base total bet.
struct JackpotTier {
    int min = 0;
    int max = 0;
};

/// A progressive pool that a machine plays for.
struct JackpotPool {
    using Tiers = std::array<JackpotTier, 5>;
    /// Appended to the level key for the pool's name: a machine with two pools tells them apart so.
    std::string_view suffix;
    int lines = 0; ///< None: there is no pool.
    Tiers tiers{}; ///< From the mini up, while `max` is above 0.
    /// The rows of its bet table: the first plays for none of the tiers, the others for all.
    int betTableRows = 0;
    /// The level key whose pool it shares.
    std::string_view sharesPoolOf;
    /// A first start seeds the pools in this order, so that each gets the same draws.
    int seedOrder = 0;
};

constexpr JackpotPool::Tiers kTwoFixedJackpotTiers{{{10, 10}, {20, 20}, {40, 60}, {200, 300}}};
constexpr JackpotPool::Tiers kTwinJackpotTiers{{{10, 15}, {20, 30}, {40, 80}, {100, 300}, {1000, 2000}}};

/// A machine's jackpot pools and popups. A part of its row (machine/MachineRow.h).
struct JackpotRow {
    // Jackpot popups.
    bool newJackpotPopup = false;
    const char* jackpotCountSound = nullptr; ///< Each step of the won amount's count; none is silent.
    bool wideJackpotAmount = false;
    const char* jackpotButtonSound = nullptr; ///< The win tip's collect button; none is the common click.

    std::array<JackpotPool, 2> pools{};
};

/// This part of the row of the machine in play.
const JackpotRow& jackpotRow();
/// That part of every machine's row, by level key, in the order of the rows' table.
std::vector<std::pair<std::string_view, const JackpotRow*>> jackpotRows();
