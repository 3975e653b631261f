#pragma once

#include "tables/SymbolType.h"

#include <optional>

/// Where a machine's pay lines, evaluation or draw differ from those of its slot mode: the outcome's part of
/// its row (machine/MachineRow.h).
struct OutcomeRow {
    /// The kinds from which a forced line's symbol is drawn.
    struct SymbolRange {
        TAG_SYMBOL_TYPE low;
        TAG_SYMBOL_TYPE high;
    };

    // Lines and evaluation.
    bool fiftyStaggeredLines = false;
    bool twentyFiveSixReelLines = false;
    bool topSymbolPaysPairs = false;
    bool noFiveOfKindEffect = false;
    bool specialsAreNoFiveOfKind = false;
    bool bonusKeepsReelPace = false;
    bool remarksBonusReels = false;
    bool linkRespinLines = false;
    bool listedWildMultipliers = false;

    // The grid.
    bool stackedFill = false;
    bool clearsBigSymbolsBeforeStacks = false;
    bool fourRowBigSymbol = false;
    bool noFreeSpinBigSymbol = false;

    // The relief win.
    bool reliefByScattersOverMode = false;
    bool reliefByScattersOverStacks = false;
    bool reliefByScatters = false;
    bool reliefByOwnRules = false;

    // Features.
    bool stickyBonusReels = false;
    bool noBonusGameAfterWildReels = false;
    bool fixedWildFirstReel = false;
    bool ownFreeSpinRewardChance = false;
    bool stickyCellsKeepType = false;
    bool collectsBonuses = false;
    bool bonusesSpreadWilds = false;
    bool wildMarkers = false;
    bool noStrayMarkers = false;
    bool topSymbolMarkers = false;
    bool markersFillReels = false;
    bool addsFreeSpinBonus = false;
    bool fixedWildThrowsWilds = false;
    bool fixedWildDropsWilds = false;

    // The line that a feature of its own rules forces.
    bool forcesLineOnce = false; ///< forces it once, not on every spin
    std::optional<SymbolRange> forcedLineSymbols;
};

/// The outcome's part of the row of the machine in play.
const OutcomeRow& outcomeRow();
