#pragma once

#include "machine/freespins/FreeSpinRow.h"
#include "machine/screen/ScreenRow.h"
#include "machine/wins/WinRow.h"
#include "reels/ReelRow.h"
#include "state/OutcomeRow.h"
#include "state/PresentationRow.h"
#include "themes/common/Changed.h"

/// The parts of a machine's row that most of the link family share; a machine whose part differs writes its
/// own, or names the family's part with the fields in which it differs (themes/common/Changed.h).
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

/// The family's entry: the machine opens on its sound and fades its own music in four seconds later, unless
/// it opens in free spins or a round has started by then. That music is also the one that comes back after
/// its rounds and its free spins. As the older machines of the family name them:
inline constexpr PresentationRow::Entry kSeriesEntry{.sound = "music_{lower}_goin.mp3",
                                                     .music = "music_{lower}_bg.mp3",
                                                     .musicAfter = 4,
                                                     .musicOutsideFreeSpins = true};
/// As the newer ones name them.
inline constexpr PresentationRow::Entry kNewEntry{.sound = "{lower}_enterlevel_effect.mp3",
                                                  .music = "{lower}_normal_bg.mp3",
                                                  .musicAfter = 4,
                                                  .musicOutsideFreeSpins = true};
/// The chip machines' (themes/link/LinkChipLook.h): the older names, the music three seconds after the sound.
inline constexpr PresentationRow::Entry kChipEntry =
    changed(kSeriesEntry, [](PresentationRow::Entry& entry) { entry.musicAfter = 3; });

/// The sounds named as the older machines of the family name them.
inline constexpr PresentationRow kSeriesSounds{.freeSpinMusic = "sound_{lower}_freespin_bg.mp3",
                                               .reelStopSound = "music_{lower}_reel_stop.mp3",
                                               .entry = kSeriesEntry};
/// The same, on a chip machine.
inline constexpr PresentationRow kChipSounds =
    changed(kSeriesSounds, [](PresentationRow& sounds) { sounds.entry = kChipEntry; });
/// The sounds named as the newer ones name them.
inline constexpr PresentationRow kNewSounds{.freeSpinMusic = "{lower}_freespin_bg.mp3",
                                            .reelStopSound = "{lower}_reeldown_effect.mp3",
                                            .entry = kNewEntry};

/// `sounds` with free spins that turn the machine to a look of their own (`freeSpinLook`): the timelines that
/// `look` names, and the row's music (`freeSpinMusic`) as they start. Their end fades the machine's own music
/// (`entry.music`) back in, as on every link machine whose look has music.
constexpr PresentationRow withFreeSpinLook(PresentationRow sounds, PresentationRow::FreeSpinLook look) {
    look.music = sounds.freeSpinMusic;
    look.ownMusicBack = true;
    sounds.freeSpinLook = look;
    return sounds;
}

/// The machines of the round of multiplier wilds: coins scroll by above the other symbols and hold their
/// value on the cell, wilds carry their multiplier in free spins, scatters land silently in the screen's own
/// look, and the reels' stops tell of their coins.
inline constexpr ReelRow kMultiplierWildReels{.coinsOnTopRunning = true,
                                              .superWilds = true,
                                              .valueOverlayOnCell = true,
                                              .coinValuesAsLocked = true,
                                              .lastOpening = ReelRow::Opening::PaySymbols,
                                              .silentScatterHits = true,
                                              .ownScatterLanding = true,
                                              .coinStopSounds = true,
                                              .anticipationFrame = "%s_Reel_Run.ccbi"};
/// Their lines are priced with the listed wilds' multipliers, free spins draw no big symbol, and their own
/// rules give the relief win.
inline constexpr OutcomeRow kMultiplierWildOutcome{.linkRespinLines = true,
                                                   .listedWildMultipliers = true,
                                                   .noFreeSpinBigSymbol = true,
                                                   .reliefByOwnRules = true};
/// Lightning lines with no line drawn, whose winning symbols play as they blink; numbered win sounds and six
/// pay pages.
inline constexpr WinRow kMultiplierWildWins{.lightningLines = true,
                                            .noDrawnLines = true,
                                            .animatesBlinkingLines = true,
                                            .numberedWinSounds = true,
                                            .sixPayPages = true};

/// The machines of the round of the free-spin big symbol: a valued big symbol spans the three middle reels,
/// a held coin's value hangs on its cell, the screen lands scatters itself and the reels' stops tell of their
/// coins.
inline constexpr ReelRow kBigSymbolReels{.wideCoinSymbol = true,
                                         .valueOverlayOnCell = true,
                                         .lastOpening = ReelRow::Opening::PaySymbols,
                                         .ownScatterLanding = true,
                                         .coinStopSounds = true,
                                         .anticipationFrame = "%s_Reel_Run.ccbi"};
/// Their scatters give the relief win.
inline constexpr OutcomeRow kBigSymbolOutcome{.linkRespinLines = true, .reliefByScatters = true};
/// Lightning lines with no line drawn, whose winning symbols play as locked jackpot symbols do, when all the
/// lines show and as they blink; the newer win sounds and six pay pages.
inline constexpr WinRow kBigSymbolWins{.lightningLines = true,
                                       .noDrawnLines = true,
                                       .animatesAllLines = true,
                                       .animatesBlinkingLines = true,
                                       .lockedSymbolWins = true,
                                       .newWinSounds = true,
                                       .sixPayPages = true};

} // namespace linkrow
