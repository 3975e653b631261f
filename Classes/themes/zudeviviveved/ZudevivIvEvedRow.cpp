/*
 * Defines the machine's constant row of settings for reels, outcome, screen, wins, free spins,
 * presentation and lobby; a setting that is not named keeps its default.
 */
#include "themes/zudeviviveved/ZudevivIvEvedMachine.h"

#include "machine/MachineRow.h"

// Being constexpr, the row is complete before any start-up code runs. Designated initialisers must
// follow the order in which the fields are declared.
constexpr MachineRow ZudevivIvEvedMachine::kRow{
    .levelKey = "ZudevivIvEved",
    .reels = {.twoWildFigures = true,
              .clearsReelOverlays = true,
              .firstOpening = ReelRow::Opening::NoBonusOrWild,
              .shadeReach = ReelRow::ShadeReach{.reelsToTheLeft = 0.5f, .reelsWide = 4},
              .frameScales = {ReelRow::FrameScale{.x = 0.85f}}},
    .outcome = {.noFiveOfKindEffect = true},
    .screen = {.reelClipAtEntry = true,
               .npcLayerDepth = 30,
               .rewardSpinsFeedOddsPool = true,
               .keepsCellListsBetweenSpins = true},
    .wins = {.animatesAllLines = true},
    .freeSpins = {.countsTestRewardSpins = true},
    .presentation = {.freeSpinMusic = "music_emprorofqing_bg.mp3",
                     .reelStopSound = "Orchard_reel_stop_2.mp3"},
    .lobby = {.cover = LobbyRow::Cover::Tall},
};
