#pragma once

/// Where a machine's pay lines, evaluation or draw differ from those of its slot mode. Each trait stands
/// for one list of level keys in OutcomeTraits.cpp.
enum class OutcomeTrait {
    // Lines and evaluation.
    FiftyStaggeredLines,
    TwentyFiveSixReelLines,
    TopSymbolPaysPairs,
    NoFiveOfKindEffect,
    SpecialsAreNoFiveOfKind,
    BonusKeepsReelPace,
    RemarksBonusReels,
    LinkRespinLines,
    ListedWildMultipliers,

    // The grid.
    StackedFill,
    ClearsBigSymbolsBeforeStacks,
    FourRowBigSymbol,
    NoFreeSpinBigSymbol,

    // The relief win.
    ReliefByScattersOverMode,
    ReliefByScattersOverStacks,
    ReliefByScatters,
    ReliefByOwnRules,

    // Features.
    StickyBonusReels,
    NoBonusGameAfterWildReels,
    FixedWildFirstReel,
    OwnFreeSpinRewardChance,
    StickyCellsKeepType,
    CollectsBonuses,
    BonusesSpreadWilds,
    WildMarkers,
    NoStrayMarkers,
    TopSymbolMarkers,
    MarkersFillReels,
    AddsFreeSpinBonus,
    FixedWildThrowsWilds,
    FixedWildDropsWilds,

    Count
};

/// Whether the machine in play has the trait.
bool machineHas(OutcomeTrait trait);
