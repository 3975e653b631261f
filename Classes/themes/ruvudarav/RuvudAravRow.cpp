/*
 * Fills in the constant settings row of the RuvudArav machine: reels, screen, wins, jackpot pool,
 * sounds and free-spin look. It holds data only; the spin rules that go with it are in
 * RuvudAravRules.
 */
#include "themes/ruvudarav/RuvudAravMachine.h"

#include "machine/MachineRow.h"
#include "themes/rapid/RapidReelMotion.h"

// Designated initializers have to follow the order in which the members are declared, and a member
// left out takes its default, so a dropped line changes the machine without any error. The file
// names use different placeholders (%s, {} and {lower}), and each has to keep its own kind. The
// free-spin banner sound is also played by name in RuvudAravWinFreeSpin::onEnter(), so renaming
// the file touches both places.
constexpr MachineRow RuvudAravMachine::kRow{
    .levelKey = "RuvudArav",
    .reels = {.rapidPlain = true,
              .clearsMoreReelOverlays = true,
              .lastOpening = ReelRow::Opening::PaySymbols,
              .anticipationFrame = "Socre_%s_FastRoll.ccbi",
              .motion = kRapidReelMotion},
    .outcome = {.reliefByOwnRules = true},
    .screen = {.startsOwnMusic = true,
               .finalMultiplier = true,
               .ownLinePricing = true,
               // A little under the common scale, so that on a narrow window the tournament's box beside the
               // ladder of rapids clears the frame's top left corner.
               .narrowWindowScale = 0.78f,
               .keepsCellListsBetweenSpins = true},
    .wins = {.animatesAllLines = true, .plainWinSounds = "ruvudarav_normal_win_{}.mp3"},
    .freeSpins = {.freeSpinBannerSound = "ruvudarav_in_freespin_fs.mp3", .noFreeSpinRepeat = true},
    .jackpots = {.pools = {JackpotPool{.lines = 30,
                                       .tiers = {{{10, 15}, {20, 30}, {50, 70}, {100, 200}, {800, 1000}}},
                                       .betTableRows = 5,
                                       .seedOrder = 8}}},
    .presentation = {.freeSpinMusic = "music_{lower}_freespin_bg.mp3",
                     .reelStopSound = "ruvudarav_reel_down.mp3",
                     .reelRunSound = "ruvudarav_long_run.mp3",
                     .freeSpinLook = {.music = "music_{lower}_fs_sound.mp3",
                                      .machineMusicBack = true,
                                      .backdrop = "changeBlue",
                                      .backdropBack = "changeRed",
                                      .screen = "changeBlue",
                                      .screenBack = "changeRed"}},
    .state = {.choiceCoins = StateRow::ChoiceCoins::Sum},
    .lobby = {.newJackpotTile = true, .cover = LobbyRow::Cover::Square},
};
