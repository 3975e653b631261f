#pragma once

#include <string_view>

/// Where the game state treats a machine's spins, amounts, tables and counters its own way. A part of its row
/// (machine/MachineRow.h).
struct StateRow {
    /// Lightning-lock free spins.
    bool lightningLockFreeSpins = false;
    /// The three added symbols.
    bool newSpecialSymbolScore = false;
    /// A changed bet changes the reels and so the line table.
    bool changesReelLineTable = false;
    /// Its free spins with big wilds that turn wild are a mode of the new levels.
    bool newLevelSlotMode = false;
    /// Its link symbols have layouts of their own.
    bool ownLinkSymbolLayouts = false;
    /// Its big-symbol mode draws no bonus.
    bool bigSymbolWithoutBonus = false;
    /// Amounts of up to three digits are shown whole, not shortened.
    bool plainShortAmounts = false;
    /// A blocked quick stop stays blocked outside free spins too.
    bool noQuickStopWhileBlocked = false;
    /// The first free spins, and the first bonus, of a new player are steered.
    bool experienceFreeSpinControl = false;
    bool experienceBonusControl = false;
    /// Appended to the name that its download is stored under: a re-released machine is downloaded again.
    std::string_view releaseSuffix;

    // The developer counters.
    enum class ChoiceCoins { None, WithRate, Sum, KeyedSum };
    bool countsRespinWins = false;
    bool countsElectionWins = false;
    ChoiceCoins choiceCoins = ChoiceCoins::None;
    bool resetsChoiceFreeSpins = false;
    bool countsBigWildReels = false;
};

/// This part of the row of the machine in play.
const StateRow& stateRow();
/// And of the machine with this level key.
const StateRow& stateRowOf(std::string_view levelKey);
