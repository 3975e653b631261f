/*
 * Describes the machine to the shared code as one constant row of settings, grouped by reels,
 * outcome, wins, free spins, presentation and the like. It holds data alone; the machine's
 * behaviour on screen is in its own classes.
 */
#include "themes/rovivazad2018/Rovivazad2018Machine.h"

#include "machine/MachineRow.h"
#include "themes/common/ReelMotions.h"

// Being constexpr, the row is ready before any code runs, so other static data may refer to it.
// Designated initializers must follow the order in which the fields are declared, and a field left
// out keeps its default. The "%s" and "{lower}" in the names are not filled in here.
constexpr MachineRow Rovivazad2018Machine::kRow{
    .levelKey = "Rovivazad2018",
    .reels = {.orderByLayout = true,
              .coinOrderByLayout = true,
              .falseSymbolBlocks = true,
              .stillScatters = true,
              .lastOpening = ReelRow::Opening::Any,
              .shadeReach = ReelRow::ShadeReach{.pointsToTheLeft = 100},
              .silentScatterHits = true,
              .ownScatterLanding = true,
              .reelStopHook = true,
              .anticipationFrame = "%s_Reel_Run.ccbi",
              .motion = reelmotion::kQuickLongRuns},
    .outcome = {.linkRespinLines = true, .reliefByScatters = true},
    .screen = {.startsOwnMusic = true, .keepsCellListsBetweenSpins = true},
    .wins = {.lightningLines = true,
             .noDrawnLines = true,
             .animatesAllLines = true,
             .noFramesOnLandedScatters = true},
    .freeSpins = {.noFreeSpinRepeat = true,
                  .ownMusicAfterFreeSpins = true,
                  .fittedFreeSpinResult = true,
                  .ownResultButtonSound = true},
    .banner = {.sound = BannerRow::OpeningSound::None,
               .quickClose = true,
               .afterAdding = BannerRow::AfterAdding::EnterAndRestyle,
               .countBurst = "Rovivazad2018_Snowflake_1.plist"},
    .presentation = {.freeSpinMusic = "{lower}_freespin_bg.mp3",
                     .reelStopSound = "{lower}_reeldown_effect.mp3"},
    .state = {.noQuickStopWhileBlocked = true, .releaseSuffix = "_v2"},
    .lobby = {.cover = LobbyRow::Cover::Square},
};
