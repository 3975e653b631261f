#pragma once

#include "machine/freespins/FreeSpinRow.h"
#include "machine/screen/ScreenRow.h"
#include "state/PresentationRow.h"

/// The parts of a machine's row that most of the link family share; a machine whose part differs writes its
/// own.
namespace linkrow {

/// The round's screen: it starts its own music, the cells a round locks last from one spin into the next, and
/// the spins that the round grants run the reels.
inline constexpr ScreenRow kRoundScreen{
    .startsOwnMusic = true, .keepsCellListsBetweenSpins = true, .grantedSpinsRunReels = true};

/// Free spins that hand back to the machine's own music as they end, and repeat as the machine's own round
/// when bought again; the round's respins swallow touches between them and show the count left as each is
/// taken.
inline constexpr FreeSpinRow kRoundFreeSpins{.ownMusicAfterFreeSpins = true,
                                             .swallowsInRewardSpins = true,
                                             .countsTestRewardSpins = true,
                                             .repeatsOwnRound = true};

/// The sounds named as the older machines of the family name them.
inline constexpr PresentationRow kSeriesSounds{.freeSpinMusic = "sound_{lower}_freespin_bg.mp3",
                                               .reelStopSound = "music_{lower}_reel_stop.mp3"};
/// The sounds named as the newer ones name them.
inline constexpr PresentationRow kNewSounds{.freeSpinMusic = "{lower}_freespin_bg.mp3",
                                            .reelStopSound = "{lower}_reeldown_effect.mp3"};

} // namespace linkrow
