#pragma once

#include <cstdint>

/// How a machine plays its free spins, respins and reward spins. A part of its row (machine/MachineRow.h).
struct FreeSpinRow {
    /// How the result of the respins counts up and closes.
    struct RespinResult {
        float openingPause = 0;
        const char* countSound = nullptr;
        const char* pressSound = nullptr; ///< None is the common click.
        /// The amounts from which the label is small, and smaller.
        std::int64_t smallFrom = 1'000'000'000;
        std::int64_t smallerFrom = 1'000'000'000'000;
    };

    // Free spins and reward spins.
    bool lateFreeSpinBanner = false;
    /// The free-spin banner's sound within a round; none is the scatters' sound, as outside one.
    const char* freeSpinBannerSound = nullptr;
    bool freeSpinReelPictures = false;
    bool reloadsReelsAfterFreeSpins = false;
    /// The middle reel's backdrop in the base game and in free spins; none keeps the reels' tint.
    const char* middleReelPicture = nullptr;
    const char* freeSpinMiddleReelPicture = nullptr;
    bool waitsForSmallWilds = false;
    bool noPauseBetweenFreeSpins = false;
    bool clearsMovingBigWildAfterFreeSpins = false;
    bool noFreeSpinRepeat = false;
    bool repeatsChosenFreeSpins = false;
    bool ownMusicAfterFreeSpins = false;
    bool animatedRespinWin = false;
    bool narrowResultLabels = false;
    bool fittedFreeSpinResult = false;
    bool ownResultButtonSound = false;
    bool swallowsInRewardSpins = false;
    bool noPauseBetweenRewardSpins = false;
    bool quietRewardSpins = false;
    bool countsTestRewardSpins = false;
    bool rewardSpinHook = false;

    RespinResult respinResult{};
    /// The pick items show the candy machine's scores.
    bool candyPickItems = false;

    /// What each free spin clears before it starts.
    enum class FreeSpinCleanUp { None, ChangedSymbols, Rotaries };
    FreeSpinCleanUp freeSpinCleanUp = FreeSpinCleanUp::None;
    bool hidesUnitsAfterFreeSpins = false;

    // Repeating the free spins.
    bool repeatsOwnRound = false; ///< the machine's own round repeats, not a drawn spin
    /// The player chooses again, and the round starts by its effect.
    bool repeatStartsByChoice = false;
    bool repeatClearsMovingWilds = false; ///< the moving wilds and their win are cleared
};

/// This part of the row of the machine in play.
const FreeSpinRow& freeSpinRow();
