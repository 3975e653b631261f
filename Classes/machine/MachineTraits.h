#pragma once

#include <string_view>

/// What sets a machine apart inside the code that all machines share. Each trait stands for one list of
/// level keys in MachineTraits.cpp; shared code asks for a trait and never compares keys.
enum class MachineTrait {
    // The screen's layout and placement.
    BindsPayline,
    BindsProgressNode,
    SitsLower,
    StretchesReelBackground,
    BackgroundBehindReels,
    FillsReelsAtLoad,
    StartsOwnMusic,

    // Extras that the screen adds on entry.
    MultiplierBar,
    BonusCollectMeter,
    Fireworks,
    Rhino,

    // The spin request and its settlement.
    AnimatesScreenOnSpin,
    FlagsReelsForIdle,
    FixedReelUnitInFreeSpins,
    DropsSymbolCompletion,
    RewardCountInFreeSpins,
    FinalMultiplier,
    WinStartsFromCollected,
    ChainsOnSecondStepEffect,
    ChainsOnRespinEffect,
    RewardSpinsFeedOddsPool,

    // Effects.
    OwnRotateEffect,
    OwnBigWildEffect,
    FreeSpinReelWilds,
    Train,
    ClearsFixedSymbolsAfterFreeSpins,
    ClearsFixedUnitsAfterFreeSpins,
    ClearsSpecialWildsAfterFreeSpins,
    RemovesFixedBigWildAfterFreeSpins,

    // Wins.
    LightningLines,
    LightningLinesInFreeSpins,
    SlowLightningLines,
    LightningWildsShowValue,
    NoDrawnLines,
    NoDrawnLinesInTurn,
    NoDrawnLinesInBlink,
    NoFramesInTurn,
    AnimatesAllLines,
    AnimatesBlinkingLines,
    AnimatesBlinkingBigWildLines,
    NoScatterFramesInBlink,
    NoScatterFramesInLightningBlink,
    NoScatterFramesInLightningTurn,
    NoFramesOnLandedScatters,
    ReloadsBigWildsAfterBlink,
    NoDoubleWinOffer,
    NewWinSounds,
    NumberedWinSounds,
    SixPayPages,
    SevenPayPages,

    // Jackpot popups.
    NewJackpotPopup,
    JackpotCountSound,
    WideJackpotAmount,
    OwnJackpotButtonSound,

    // Free spins and reward spins.
    LateFreeSpinBanner,
    OwnFreeSpinBannerSound,
    FreeSpinReelPictures,
    ReloadsReelsAfterFreeSpins,
    FreeSpinMiddleReelPicture,
    WaitsForSmallWilds,
    NoPauseBetweenFreeSpins,
    ClearsMovingBigWildAfterFreeSpins,
    NoFreeSpinRepeat,
    RepeatsChosenFreeSpins,
    OwnMusicAfterFreeSpins,
    AnimatedRespinWin,
    NarrowResultLabels,
    FittedFreeSpinResult,
    OwnResultButtonSound,
    SwallowsInRewardSpins,
    NoPauseBetweenRewardSpins,
    QuietRewardSpins,
    CountsTestRewardSpins,
    RewardSpinHook,

    Count
};

/// Whether the machine with this level key has the trait.
bool machineHas(std::string_view levelKey, MachineTrait trait);

/// Whether the machine in play has the trait.
bool machineHas(MachineTrait trait);
