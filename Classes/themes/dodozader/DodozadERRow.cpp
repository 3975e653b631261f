/*
 * Holds the constant settings by which the shared machine code is told how DodozadER differs:
 * reels, outcome, wins, free spins, banner, sounds and lobby. It is data only and runs no logic,
 * so the rules and the screen live elsewhere.
 */
#include "themes/dodozader/DodozadERMachine.h"

#include "machine/MachineRow.h"
#include "state/ReelMotion.h"

namespace {

constexpr ReelMotion kReelMotion{.normalMoveSpeed = 1800, .normalRunTimes = 4, .maxEffectRunTimes = 14};

} // namespace

// A field not named here takes the default its struct declares, or zero. Designated initializers
// must follow the order in which the fields are declared, so a new entry goes in its declared
// place or the row won't compile.
constexpr MachineRow DodozadERMachine::kRow{
    .levelKey = "DodozadER",
    .reels = {.collectsSpecials = true, .reelStopHook = true, .motion = kReelMotion},
    .outcome = {.linkRespinLines = true},
    .screen = {.startsOwnMusic = true, .keepsCellListsBetweenSpins = true},
    .wins = {.lightningLines = true,
             .noDrawnLines = true,
             .animatesAllLines = true,
             .animatesBlinkingLines = true},
    .freeSpins = {.noPauseBetweenFreeSpins = true, .ownMusicAfterFreeSpins = true},
    .banner = {.timelines = BannerRow::kShowAndQuit,
               .sound = BannerRow::OpeningSound::None,
               .screenEntersRound = true,
               .closingSound = "music_dodozader_click_fs_frame_start.mp3"},
    .presentation = {.reelStopSound = "music_{lower}_reel_stop.mp3",
                     .freeSpinLook = {.music = "music_{lower}_fs_bg.mp3", .ownMusicBack = true},
                     .entry = {.sound = "music_{lower}_goin.mp3",
                               .music = "music_{lower}_bg.mp3",
                               .musicAfter = 2,
                               .firstOnly = true,
                               .musicOnReturn = true}},
    .state = {.plainShortAmounts = true, .releaseSuffix = "_v3"},
    .lobby = {.zipSuffix = "_New", .cover = LobbyRow::Cover::Square},
};
