/*
 * Holds the machine's fixed settings as one constant table, grouped by concern from reels and
 * outcome to sounds and lobby, with no logic of its own.
 */
#include "themes/dorivezi/DoriVeziMachine.h"

#include "machine/MachineRow.h"
#include "themes/common/ReelMotions.h"

// The header declares the row only as const; constexpr here makes the compiler reject any value
// that is not a constant expression, so the row is ready before dynamic initialisation in any
// other file could read it. Designated initialisers must follow the order in which the fields are
// declared, nested groups included, and a field left out takes its default. The file names are
// patterns in two styles, %s and braces, so a new one should copy its own field's style.
constexpr MachineRow DoriVeziMachine::kRow{
    .levelKey = "DoriVezi",
    .reels = {.orderByLayout = true,
              .coinOrderByLayout = true,
              .bordersBigSymbols = true,
              .stillScatters = true,
              .shadeReach = ReelRow::ShadeReach{.pointsToTheLeft = 100},
              .silentScatterHits = true,
              .ownScatterLanding = true,
              .ownBonusLanding = true,
              .reelStopHook = true,
              .anticipationFrame = "%s_Reel_Run.ccbi",
              .motion = reelmotion::kQuickLongRuns},
    .outcome = {.topSymbolPaysPairs = true, .linkRespinLines = true, .reliefByScattersOverMode = true},
    .screen = {.startsOwnMusic = true, .narrowWindowScale = 0.9f, .keepsCellListsBetweenSpins = true},
    .wins = {.lightningLines = true,
             .noDrawnLines = true,
             .animatesAllLines = true,
             .noFramesOnLandedScatters = true},
    .freeSpins = {.noFreeSpinRepeat = true, .ownMusicAfterFreeSpins = true, .fittedFreeSpinResult = true},
    .banner = {.sound = BannerRow::OpeningSound::None,
               .quickClose = true,
               .afterAdding = BannerRow::AfterAdding::EnterAndRestyle},
    .presentation = {.freeSpinMusic = "{lower}_freespin_bg.mp3",
                     .reelStopSound = "{lower}_reeldown_effect.mp3",
                     .freeSpinLook = {.ownMusicBack = true},
                     .entry = {.sound = "{key}_enterlevel_effect.mp3",
                               .music = "{key}_normal_bg.mp3",
                               .musicAfter = 3}},
    .state = {.bigSymbolWithoutBonus = true},
    .lobby = {.cover = LobbyRow::Cover::Square},
};
